/*
 * Saves the main file to one cloud slot or loads it back, and announces the outcome. Saving runs
 * as a routine because it waits for the local save and then for the upload, while loading hands
 * SaveManager a callback.
 */
#include "game/saves/ui/UICloudSlot.h"

#include "game/core/ZTLogger.h"
#include "game/saves/GameVoice.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"

namespace zt {

void UICloudSlot::Describe(Fields& fields) { FIELDS(_index, _indexLabel, _saveButton, _loadButton); }

void UICloudSlot::Start() {
    _loadButton->Clicked.Subscribe(this, &UICloudSlot::OnLoadClick);
    _saveButton->Clicked.Subscribe(this, [this] { StartRoutine(OnSaveClick()); });
    _indexLabel->SetText(ToText(_index));
}

Task<> UICloudSlot::OnSaveClick() {
    // Declared outside the try so that an error still leads to an announcement, made from the
    // untouched result.
    UpdateUserDataResultOrFailure result;
    try {
        // The file may be a whole period old, or not there yet.
        co_await SaveManager::Instance()->SaveAndWait();
        std::string text = SaveManager::Instance()->GetRawFileString();
        result = co_await CloudManager::Instance()->CloudSave(SaveDataType::GameProgress, _index, text);
    } catch (const Error& error) {
        ZTLogger::LogExceptionWithoutCallbacks(error);
    }
    SayInGameVoice(Format("Save Result: {0}", result.IsSuccessful()));
}

void UICloudSlot::OnLoadClick() {
    SaveManager::Instance()->CloudLoad(_index, [](const SaveManager::LoadResult& result) {
        SayInGameVoice(Format("Load Result: {0}", result.IsSuccessful));
    });
}

} // namespace zt
