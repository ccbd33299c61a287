#pragma once

#include "game/shop/PurchasedItemsSavedProperties.h"

namespace zt {

// Reading and writing the record of the items file, and what the player is asked when it is damaged.
namespace PurchasedItemsFile {

// Calls back once the file is sound: at once, or when the player has chosen between its backup and a fresh one.
void Check(const Object* owner, std::function<void()> onReady);
// Falls back to the backup, and then to a fresh file.
PurchasedItemsSavedProperties Load();
void Save(const PurchasedItemsSavedProperties& record);
// Covers the game with a prompt that cannot be closed.
void OnLoadSaveError(const Error& ex);

} // namespace PurchasedItemsFile

} // namespace zt
