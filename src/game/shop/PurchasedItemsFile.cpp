/*
 * Keeps the game supplied with a readable items file. Check validates it and lets the player's
 * answers steer the recovery, with the follow-up work placed in the prompts' callbacks. Load reads
 * the record and recovers unasked, from the backup first and then with an empty record. Both end,
 * when all else fails, in StartFreshFile, which deletes the items save and writes an empty record.
 */
#include "game/shop/PurchasedItemsFile.h"

#include "game/core/ZTLogger.h"
#include "game/core/config/SupportSettings.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/hud/DialogueService.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"
#include "platform/Service.h"

namespace zt {

namespace PurchasedItemsFile {
namespace {

using Record = PurchasedItemsSavedProperties;

// The final digit tells the paths apart in a log: 2 is used when Load could not switch to a
// backup, 1 in the other cases.
constexpr char NOT_DELETED_AFTER_BACKUP[] = "Could not delete old items file1";
constexpr char NOT_DELETED_WITHOUT_BACKUP[] = "Could not delete old items file2";

// An answer may delete the file, so a stray tap must not count as one.
void Prompt(std::string header, std::string content, MessagePromptType type,
            MessagePromptPopup::Callback onResponse = {}) {
    MessagePromptPopup::Instance()->Open(std::move(header), std::move(content), type, std::move(onResponse),
                                         PromptDismissal::ButtonsOnly);
}

Record Read() { return ES3Helper::LoadPurchasedItems(Record::Key, Record()); }

bool SwitchToBackup() { return SaveManager::Instance()->TrySwitchToBackup(SaveManager::SaveFileType::Items); }

void StartFreshFile(const char* failureMessage) {
    // A file that cannot be deleted is not written over: the error leaves through the caller, and
    // in a prompt's callback onReady is then not called.
    if (!SaveManager::Instance()->TryDeleteSaveFileType(SaveManager::SaveFileType::Items, false)) {
        throw Error(ErrorKind::InvalidOperation, failureMessage);
    }
    Save({});
}

void StartFreshFileWithNotice(const char* failureMessage) {
    // Opened before the deletion, so the player is told even if that throws.
    Prompt("Items backup corrupted",
           "Such a streak of bad luck! Both items file and backup are corrupted. Worry not, most purchases are still "
           "recoverable from the store. If you are missing items, please reach out to the dev.",
           MessagePromptType::OK);
    StartFreshFile(failureMessage);
}

void OnBackupChoice(MessagePromptResponse response, const std::function<void()>& onReady) {
    // Any answer other than Yes means a fresh file.
    if (response != MessagePromptResponse::Yes) {
        StartFreshFile(NOT_DELETED_AFTER_BACKUP);
        return onReady();
    }
    // The backup is only switched in here; its record is first read by Load.
    if (SwitchToBackup()) return onReady();
    Prompt("Backup load failed",
           "Loading backup has failed. Click to resume with a fresh items file or reach out to dev at " +
               SupportSettings::Get().ContactText(),
           MessagePromptType::OK, [onReady](MessagePromptResponse) {
               StartFreshFileWithNotice(NOT_DELETED_AFTER_BACKUP);
               onReady();
           });
}

} // namespace

void Check(const Object* owner, std::function<void()> onReady) {
    try {
        // Validation returns its error. Throwing it sends it down the same path as an exception
        // from the calls around it.
        if (auto error = ES3Helper::ValidatePurchaseItemsFile().Exception) throw *error;
        // A valid file without the record gets an empty one, with no prompt.
        if (!ES3Helper::TryPurchasedItemsKeyExists(Record::Key)) Save({});
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        return Prompt("Purchased items load fail",
                      "Unfortunately the purchase items file that contains non-IAP purchases like location unlockables "
                      "has been corrupted. Would you like to try and load a backup or use a new file? Click yes to "
                      "attempt a backup.",
                      MessagePromptType::YesNo,
                      std::bind(OnBackupChoice, std::placeholders::_1, WhileAlive(owner, std::move(onReady))));
    }
    // Outside the try, so an exception from the callback is not mistaken for a damaged file.
    onReady();
}

Record Load() {
    try {
        return Read();
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }

    bool hasBackup = SwitchToBackup();
    try {
        // Thrown only to reach the catch below, which logs it before the fresh file is made.
        if (!hasBackup) throw Error(ErrorKind::InvalidOperation, "Failed to switch backup file");
        Record record = Read();
        // The dialogue service may be absent at this point, and the record is returned either way.
        if (auto dialogue = DialogueService::Instance())
            dialogue->TryShowBasicMessage("Successfully loaded saved items from backup.");
        return record;
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }
    StartFreshFileWithNotice(hasBackup ? NOT_DELETED_AFTER_BACKUP : NOT_DELETED_WITHOUT_BACKUP);
    return {};
}

// Lets errors through, as SavePurchasedItems treats a refused write differently from other
// failures.
void Save(const Record& record) { ES3Helper::SavePurchasedItems(Record::Key, record); }

void OnLoadSaveError(const Error& ex) {
    Log::HandledException(ex);
    const SupportSettings& support = SupportSettings::Get();
    Prompt("Loading Error",
           Format("The items file could not be loaded, and the error has been logged. To recover the file, {0}<br>"
                  "Clearing the application's data and restarting should fix the problem.<br>Error: {1}",
                  support.RecoveryHelp(), ex.Message()),
           MessagePromptType::NoButtons);
}

} // namespace PurchasedItemsFile

} // namespace zt
