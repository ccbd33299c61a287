/*
 * Gives the save tests their hold on the data folder and on the screen. The file helpers read,
 * fill or edit the folder without the engine, while the others advance frames until something
 * holds and so need a running game, which BootThroughPrompts launches itself. Buttons are looked
 * up among the objects that can be tapped at that moment, so a covered or absent one isn't
 * pressed.
 */
#include "game/saves/SavesFixture.h"

#include <filesystem>

#include "engine/ui/Raycast.h"
#include "game/core/ServicesBootstrapper.h"

namespace zt {
namespace {

Ref<Button> ReachableButton(std::string_view name) {
    for (const TappableObject& tappable : TappableObjects()) {
        if (tappable.object->Name() == name) return tappable.object->GetComponent<Button>();
    }
    return nullptr;
}

} // namespace

std::string SavesFixture::TextOf(const std::string& name) const {
    return Files::Exists(PathOf(name)) ? Files::Read(PathOf(name)) : "(no file)";
}

std::string SavesFixture::StoredSavePath(const std::string& name) {
    // Climbs from the executable's folder to the first one that holds tests/saves, so the working
    // directory doesn't matter. If none does, the climb ends at the root and the path returned
    // doesn't exist.
    auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    while (folder.has_relative_path() && !exists(folder / "tests/saves")) folder = folder.parent_path();
    return folder / "tests/saves" / name;
}

void SavesFixture::UseStoredSave(const std::string& folder) {
    // Emptied first, so that no file of an earlier state mixes with the copy.
    for (const std::string& name : Files::List(_options.dataFolder)) Files::Delete(PathOf(name));
    std::string source = StoredSavePath(folder) + "/";
    for (const std::string& name : Files::List(source)) Files::Copy(source + name, PathOf(name));
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_TRUE(Files::Exists(PathOf(SaveManager::MAIN_SAVE_FILENAME))) << source;
}

void SavesFixture::ChangeMainFile(const std::function<void(Json&)>& change) {
    // Needs a main file: the "(no file)" that TextOf gives otherwise isn't JSON.
    Json root = ParseJson(TextOf());
    change(root);
    Files::Replace(PathOf(SaveManager::MAIN_SAVE_FILENAME), root.dump());
}

void SavesFixture::SaveNow() {
    // A save asked for while another runs is dropped, so the running one has to end first.
    RunUntil([] { return !Saves().IsPreviousSaveRunning(); });
    Saves().Save(false);
    RunFrames();
}

bool SavesFixture::BootThroughPrompts() {
    Launch();
    auto hasBooted = [] {
        return ServicesBootstrapper::Instance() && ServicesBootstrapper::Instance()->IsBootCompleted.IsDone();
    };
    // Prompts can follow one another, so both buttons are looked for at each step. A crash ends
    // the wait too.
    RunUntil([&] {
        for (const char* name : {"PromptOk", "PromptYes"}) {
            if (Ref<Button> button = ReachableButton(name)) button->Click();
        }
        return hasBooted() || ServicesBootstrapper::HasCrashed();
    });
    // A crash in the first frames after the boot still makes the result false.
    RunFrames(3);
    return hasBooted() && !ServicesBootstrapper::HasCrashed();
}

bool SavesFixture::Shows(std::string_view text) {
    auto hasText = [text](const VisibleLabel& label) { return Contains(label.text, text); };
    return RunUntil([&] { return AnyOf(VisibleLabels(), hasText); }, 2);
}

void SavesFixture::Press(std::string_view name) {
    ASSERT_TRUE(RunUntil([name] { return ReachableButton(name) != nullptr; }, 2)) << name;
    ReachableButton(name)->Click();
}

} // namespace zt
