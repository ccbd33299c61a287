/*
 * Speaks a line through the dialogue service as the first entry of the scientist map. The plain
 * form wraps the throwing one and turns an Error into a logged warning that quotes the line.
 */
#include "game/saves/GameVoice.h"

#include "game/hud/DialogueService.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/ScientistPrototype.h"

namespace zt {

void SayInGameVoiceOrThrow(const std::string& line, std::optional<int> seconds) {
    const auto& scientists = ScientistManager::Instance()->ScientistByUID;
    // Before any scientist exists the speaker is null, as begin() of an empty map must not be
    // dereferenced.
    Character* speaker = scientists.empty() ? nullptr : scientists.begin()->second->Prototype().Get();
    DialogueService::Instance()->ShowDialogue(0, speaker, line, seconds);
}

void SayInGameVoice(const std::string& line, std::optional<int> seconds) {
    try {
        SayInGameVoiceOrThrow(line, seconds);
    } catch (const Error& error) {
        Log::Warning(Format("Could not show \"{0}\": {1}", line, error.Message()));
    }
}

} // namespace zt
