/*
 * Asks the player what to play when the main save cannot be used, and carries out the answer.
 * OfferBackup drives the dialogue: Offer words the question, Ask shows it and waits, and
 * RestoreCloudSave handles a refusal where cloud consent exists. A failed cloud load leads back to
 * the first question, so the backup stays on offer.
 */
#include "game/saves/BackupOffer.h"

#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"

namespace zt {
namespace {

// The wording promises what OfferBackup does for each answer, so the two must change together.
// With cloud consent, No always means the cloud save; the last two endings are for players without
// it.
std::string Offer(bool isMainFileMissing, bool hasCloud) {
    std::string text = isMainFileMissing
                           ? "Your save file is missing, but its backup from your last start is sound."
                           : "Your save file could not be read, so the game has not played it. Its backup from your "
                             "last start is sound.";
    text += "\n\nYes: play the backup.";
    if (!isMainFileMissing) text += " The damaged file is kept beside it under another name.";
    if (hasCloud) return text + "\nNo: play your cloud save instead.";
    return text + (isMainFileMissing ? "\nNo: start a new game. The backup is kept under another name."
                                     : "\nNo: leave both files as they are.");
}

// Turns the popup's callback into something that can be awaited. Only the buttons may close the
// prompt, since the wait ends only when the callback delivers a response.
Task<MessagePromptResponse> Ask(std::string header, std::string text, MessagePromptType type) {
    Completion<MessagePromptResponse> answer;
    MessagePromptPopup::Instance()->Open(
        std::move(header), std::move(text), type,
        [answer](MessagePromptResponse response) { answer.SetResult(response); }, PromptDismissal::ButtonsOnly);
    co_return co_await answer;
}

Task<bool> RestoreCloudSave() {
    Ref<SaveManager> saves = SaveManager::Instance();
    CloudLoadResult download = co_await CloudManager::Instance()->CloudLoad(SaveDataType::GameProgress, 0);
    std::string problem = download.IsSuccessful() ? "" : download.Error.ErrorMessage();
    if (download.IsSuccessful()) {
        // The download is tried in memory first, so a cloud save that cannot be read never
        // overwrites the main file.
        SaveFile cloud = SaveFile::InMemory("The cloud save");
        cloud.SaveRaw(download.Result);
        if (!saves->IsSound(cloud)) problem = "The cloud save cannot be read either.";
    }
    if (problem.empty()) {
        saves->ReplaceMainFile(download.Result);
        co_return true;
    }
    ZTLogger::LogNonFatalException("Cloud load failed " + problem);
    // Waits for the player to acknowledge the failure before the caller asks the first question
    // again.
    co_await Ask("Cloud load failed", problem, MessagePromptType::OK);
    co_return false;
}

} // namespace

Task<BackupChoice> OfferBackup(bool isMainFileMissing) {
    bool hasCloud = CloudManager::Instance()->HasConsent();
    std::string header = isMainFileMissing ? "Save file missing" : "Save file damaged";
    while (true) {
        if (co_await Ask(header, Offer(isMainFileMissing, hasCloud), MessagePromptType::YesNo) ==
            MessagePromptResponse::Yes) {
            SaveManager::Instance()->RestoreBackup();
            // Restored covers the cloud save as well: it means that a main file has been put in
            // place, not where it came from.
            co_return BackupChoice::Restored;
        }
        // Without cloud consent, No is final, and nothing has been changed here. With it, the loop
        // ends only by a successful restore.
        if (!hasCloud) co_return BackupChoice::Declined;
        if (co_await RestoreCloudSave()) co_return BackupChoice::Restored;
    }
}

} // namespace zt
