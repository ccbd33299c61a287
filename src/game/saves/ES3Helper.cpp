/*
 * Opens the preferences and purchased-items files and answers questions about them without letting
 * a failure escape. Each Try or Validate function passes its question to Check, which turns a
 * thrown error into part of the result.
 */
#include "game/saves/ES3Helper.h"

#include "game/hud/AudioSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "game/shop/PurchasedItemsSavedProperties.h"

namespace zt::ES3Helper {
namespace {

// A false answer without an exception is a real no, such as an absent key; one with an exception
// means that the question could not be answered.
SafeCheck Check(const std::function<bool()>& question) {
    try {
        return {.Answer = question()};
    } catch (...) {
        return {.Exception = Error::Current()};
    }
}

} // namespace

SaveFile GamePreferencesSettings() { return SaveFile::OnDisk(SaveManager::MAIN_PREFERENCES_FILENAME); }

SaveFile PurchasedItemsSettings() { return SaveFile::OnDisk(SaveManager::MAIN_ITEMS_FILENAME); }

SafeCheck TryGamePreferenceKeyExists(std::string_view key) {
    return Check([key] { return GamePreferencesSettings().KeyExists(key); });
}

SafeCheck TryPurchasedItemsKeyExists(std::string_view key) {
    return Check([key] { return PurchasedItemsSettings().KeyExists(key); });
}

SafeCheck ValidatePurchaseItemsFile() {
    return Check([] {
        // The loaded values are dropped, as only a throw matters. The null fallback lets an absent
        // record pass, and the first failure skips the second record.
        LoadPurchasedItems<std::shared_ptr<PurchasedItemsSavedProperties>>(PurchasedItemsSavedProperties::Key, nullptr);
        LoadPurchasedItems<std::shared_ptr<PurchasedMusicSavedProperties>>(PurchasedMusicSavedProperties::Key, nullptr);
        return true;
    });
}

} // namespace zt::ES3Helper
