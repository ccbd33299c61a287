#pragma once

#include "game/saves/cloud/CloudResults.h"

namespace zt::ZTPlayFabLoginService {

// By device id, creating the account on first use. There is no time-out.
Task<LoginResultOrFailure> LoginAsync();
Task<LoginResultOrFailure> MobileAnaonymousLoginAsync();

// Never throws: the time-out after ten seconds is a result.
Task<GetAccountInfoResultOrError> GetAccountInfoAsync(std::string playFabId);
Completion<GetAccountInfoResultOrError> GetAccountInfo(const std::string& playFabId);

} // namespace zt::ZTPlayFabLoginService
