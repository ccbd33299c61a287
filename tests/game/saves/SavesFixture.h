#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/saves/SaveManager.h"
#include "support/GameTest.h"

namespace zt {

class SavesFixture : public GameTest {
protected:
    static SaveManager& Saves() { return *SaveManager::Instance(); }
    static GameManager& Game() { return *GameManager::Instance(); }
    static Location& Here() { return *LocationsManager::Instance()->ActiveLocation; }

    // These work whether or not the game is running.
    std::string PathOf(const std::string& name) const { return _options.dataFolder + "/" + name; }
    std::string TextOf(const std::string& name = SaveManager::MAIN_SAVE_FILENAME) const;
    Json Stored(const std::string& key) const { return ParseJson(TextOf()).at(key).at("value"); }
    static std::string StoredSavePath(const std::string& name);
    // Makes the data folder a copy of one in tests/saves.
    void UseStoredSave(const std::string& folder);
    void ChangeMainFile(const std::function<void(Json&)>& change);

    void SaveNow();
    // Presses OK on the prompts of a start-up. False if the game crashed or never got going.
    bool BootThroughPrompts();
    // Waits a little for a label with that text.
    bool Shows(std::string_view text);
    // Waits for the button to be within reach, and presses it.
    void Press(std::string_view name);
};

} // namespace zt
