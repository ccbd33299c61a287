#pragma once

#include "game/saves/cloud/CloudResults.h"

// Links the player's account of the store's game services to the cloud account.
namespace zt::ZTPlayFabGooglePlayLogin {

// Neither throws. Their ten seconds include the sign-in, and a cancelled sign-in ends as a time-out.
Task<GPGSLinkResultOrFailure> LinkAsync();
Task<GPGSUnlinkResultOrFailure> UnlinkAsync();

// The same attempts, unbounded.
Completion<GPGSLinkResultOrFailure> GooglePlayLink();
Completion<GPGSUnlinkResultOrFailure> GooglePlayUnlink();

} // namespace zt::ZTPlayFabGooglePlayLogin
