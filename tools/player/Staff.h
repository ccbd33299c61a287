#pragma once

namespace zt {

class LocationAsset;

// Where the automatic player keeps its scientists: one in every laboratory, and the rest where they were hired.
namespace Staff {

// Sets those to work who are paused here, and fetches one if there are none. The two rivals never work together.
void Arrange();
// Pauses one, so that it can be fetched, if the destination has nobody.
void PrepareToLeaveFor(const LocationAsset& destination);

} // namespace Staff

} // namespace zt
