/*
 * Script commands for features, cards, dialogue, sound, frame rate and the clipboard. Each starts
 * the game before it asks for a manager's instance, the sound commands through Audio. The expect
 * commands compare a current value with the arguments and throw with what they found.
 */
#include "engine/storage/Desktop.h"
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/hud/AudioManager.h"
#include "game/hud/DialogueService.h"
#include "game/hud/config/MusicTrackAsset.h"
#include "game/hud/ui/SideNotification.h"
#include "play/Command.h"

namespace zt {

namespace {

AudioManager& Audio(const Line& line) {
    line.Game();
    return *AudioManager::Instance();
}

void ExpectBetween(const Line& line, float value, size_t first) {
    // `first` is the index of LOW: 0 for expect-pitch, 1 for expect-volume, which has a name
    // before it. Written as a negated "within", so that a NaN fails too.
    if (!(value >= line.Number(first) && value <= line.Number(first + 1))) throw Error("it is " + ToText(value));
}

void ExpectTrack(const Line& line) {
    const MusicTrackAsset* track = Audio(line).GetCurrentTrack();
    // No current track fails as well, and is reported as "none".
    if (!track || track->UID != line.Text(0)) throw Error("it is " + (track ? track->UID : "none"));
}

void ExpectVolume(const Line& line) {
    auto [muted, volume] = Audio(line).GetAudioPreferences(line.Enum<VolumeControllerType>(0));
    // Muted counts as volume 0 whatever the setting, so "expect-volume Music 0 0" passes for muted
    // music.
    ExpectBetween(line, muted ? 0 : volume, 1);
}

void ExpectFrameRate(const Line& line) {
    line.Game();
    if (Application::TargetFrameRate() != line.Number(0))
        throw Error("it is " + ToText(Application::TargetFrameRate()));
}

void ExpectClipboard(const Line& line) {
    line.Game();
    // Tells only that some text was copied, not which.
    if (Desktop::LastCopiedText().empty()) throw Error("nothing was copied");
}

void UnlockFeature(const Line& line) {
    line.Game();
    // Points at the game's own flag, so Set takes effect there; null means the name is unknown.
    Observable<bool>* flag = GameManager::Instance()->GameFeatures->FindFlag(line.Text(0));
    if (!flag) throw Error("no such feature");
    flag->Set(true);
}

void ShowCard(const Line& line) {
    line.Game();
    // `&*` turns the Ref into the plain pointer that Show is given.
    SideNotification::Instance()->Show(&*InventionsManager::Instance()->GetUpgradeByUUID(line.Text(0)));
}

// A line in the game's own voice, as a failure or a confirmation says it.
void Say(const Line& line) {
    line.Game();
    DialogueService::Instance()->ShowDialogue(0, nullptr, line.Text(0), std::nullopt);
}

// As a static object it adds these commands before main runs its scripts.
const CommandSet COMMANDS{
    {"unlock FEATURE", UnlockFeature},
    {"show-card UID", ShowCard},
    {"say \"TEXT\"", Say},
    {"expect-track UID", ExpectTrack},
    {"expect-pitch LOW HIGH", [](const Line& line) { ExpectBetween(line, Audio(line).Pitch(), 0); }},
    {"expect-volume Music|SoundFX LOW HIGH", ExpectVolume},
    {"expect-frame-rate FPS", ExpectFrameRate},
    {"expect-copied", ExpectClipboard},
};

} // namespace

} // namespace zt
