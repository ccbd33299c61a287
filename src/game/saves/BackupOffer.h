#pragma once

#include "engine/Prelude.h"

namespace zt {

enum class BackupChoice { Restored, Declined };

// At the start, for a main file that cannot be played, or is gone, while its backup is sound: asks the player in words
// whether to play the backup, or the cloud save where the player consented to the cloud. Either keeps a damaged main
// file aside, so that nothing is lost whatever the answer.
Task<BackupChoice> OfferBackup(bool isMainFileMissing);

} // namespace zt
