#pragma once

#include "game/saves/cloud/CloudResults.h"

// The data requests of the cloud service, each bounded by ten seconds.
namespace zt::ZTPlayFabDataService {

// The time-out is a result.
Task<UpdateUserDataResultOrFailure> UpdateUserDataAsync(std::string key, std::string value);
// The time-out is an exception.
Task<GetUserDataResultOrFailure> GetUserDataAsync(std::string key);
// A refused event is only noticed by the time-out, which is an exception.
Task<> SendEventToPlayFabAsync(std::string eventName, EventParameters parameters);

// The same requests, unbounded.
Completion<UpdateUserDataResultOrFailure> UpdateUserData(const std::string& key, const std::string& value);
Completion<GetUserDataResultOrFailure> GetUserData(const std::string& key);
Completion<> SendEventToPlayFab(const std::string& eventName, const EventParameters& parameters);

} // namespace zt::ZTPlayFabDataService
