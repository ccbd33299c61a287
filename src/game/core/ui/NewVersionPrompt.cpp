/*
 * Reports the result of a save conversion in a series of OK prompts, each awaited before the next
 * opens. TextOf builds the first message from the result, and the prefab pages follow. A failed
 * conversion is also logged, and its raw text copied to the clipboard, before the first prompt
 * appears.
 */
#include "game/core/ui/NewVersionPrompt.h"

#include "engine/storage/Desktop.h"
#include "game/core/Analytics.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/hud/TMPTags.h"
#include "game/saves/ConversionResult.h"
#include "game/saves/SaveManager.h"

namespace zt {
namespace {

std::string SuccessText(const ConversionResult& result) {
    std::string text = "<color=#008000>\n\nConversion completed successfully!</color>";
    // Adds one paragraph for each converted currency, and none if nothing was converted.
    for (const auto& [type, amount] : result.ConvertedCurrencies) {
        text +=
            Format("\n\n\nThe Christmas event has ended and +{0}{1} Have been claimed for you from Christmas Island",
                   TMPTags::CostTypeSpritTags().at(type), amount);
    }
    return text;
}

// Reports three things independently: whether a backup was made, whether validation passed, and
// whether the backup was restored.
std::string FailureText(const ConversionResult& result) {
    std::string text = result.BackupMade ? "\n\n<color=grey>Backup file: " + result.BackupFilename + "</color>"
                                         : "\n\n<color=red>Unable to create backup file!</color>";
    text += "<color=red>\n\n Conversion failed!</color>";
    if (!result.KeysValidationSuccess)
        text += "\n\n<color=red>conversion failed validation. \nPlease contact support</color>";
    return text + (result.BackupRestored ? "\n<color=grey>Your save file was restored.</color>"
                                         : "\n<color=red>Unable to restore backup file!</color>\n\n");
}

// Opens an OK prompt with that content, and gives what to await for its dismissal.
template <class... Content>
Completion<> Tell(const Content&... content) {
    Completion<> dismissed;
    // The callback holds a copy of the completion that is returned, so its result reaches whoever
    // awaits that. The response is ignored: being dismissed or replaced counts the same as OK.
    MessagePromptPopup::Instance()->Open(content..., MessagePromptType::OK,
                                         [dismissed](MessagePromptResponse) { dismissed.SetResult(); });
    return dismissed;
}

} // namespace

std::string NewVersionPrompt::TextOf(const ConversionResult& result) {
    return "Howdy! Zentara. just got an upgrade! \n\nAttempting to convert your save file to the new version..." +
           (result.Success ? SuccessText(result) : FailureText(result));
}

// Takes its arguments by value, since they are still read after the prompts have suspended it.
Task<> NewVersionPrompt::Show(ConversionResult result, std::vector<Prefab> pages) {
    if (!result.Success) {
        ZTLogger::LogExceptionWithoutCallbacks(
            Error(Format("Legacy File conversion failed!: {0}|{1}|{2} json>>{3}<<", result.KeysValidationSuccess,
                         result.BackupMade, result.BackupRestored, result.LegacyRawString)));
        Desktop::CopyToClipboard(result.LegacyRawString);
    }
    Analytics::LogEvent("new_version_popup_shown");
    co_await Tell(std::string("New Version"), TextOf(result));
    co_await Tell(At(pages, 0));
    // Without a target version, or when coming from V_ZIZUZURARAV or later, the first page is the
    // last. The converted items page therefore also needs an older save.
    if (!result.ToVersion || !(result.FromVersion < SaveManager::V_ZIZUZURARAV)) co_return;
    co_await Tell(At(pages, 1));
    if (!result.ConvertedItems.empty()) co_await Tell(At(pages, 2));
}

} // namespace zt
