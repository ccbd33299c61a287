#pragma once

namespace zt {

class LocationAsset;
class Scientist;

// Where the automatic player keeps its scientists: one in every laboratory, and the rest where they were hired.
namespace Staff {

// Whether the plant can spare the watts.
bool HasRoomFor(const Scientist& scientist);
// Sets one to work who is paused here, or fetches one if there are none. The two rivals never work together.
void Arrange();
// Pauses one, so that it can be fetched, if the destination has nobody.
void PrepareToLeaveFor(const LocationAsset& destination);

} // namespace Staff

} // namespace zt
