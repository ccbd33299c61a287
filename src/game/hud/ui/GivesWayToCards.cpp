/*
 * Checks each frame whether the dialogue box or the side card overlaps this part, and moves the
 * group's alpha a step down or back up accordingly.
 */
#include "game/hud/ui/GivesWayToCards.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Raycast.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ui/CharacterDialogueBox.h"
#include "game/hud/ui/HudClearance.h"
#include "game/hud/ui/SideNotification.h"

namespace zt {
namespace {

constexpr float FADE_SECONDS = 0.15f;

// A card that is not showing has no place and so meets nothing.
bool Meets(std::optional<Rect> card, const Rect& part) { return card && !card->Intersection(part).IsEmpty(); }

} // namespace

bool GivesWayToCards::IsUnderACard() const {
    Rect part = ScreenRectOf(GetObject());
    Ref<DialogueService> dialogue = DialogueService::Instance();
    Ref<SideNotification> card = SideNotification::Instance();
    return (dialogue && dialogue->Box() && Meets(dialogue->Box()->Place(), part)) ||
           (card && Meets(card->Place(), part));
}

void GivesWayToCards::LateUpdate() {
    if (_onlyBehindMenus && !HudClearance::IsGameDimmed()) {
        // The exchange restores the alpha and forgets it in one go, so this happens once per fade.
        if (_alphaBefore) _group->SetAlpha(*std::exchange(_alphaBefore, std::nullopt));
        return;
    }
    // A full fade takes 0.15 seconds: a frame of 0.05 seconds moves the alpha by a third.
    float step = Time::Delta() / FADE_SECONDS;
    if (IsUnderACard()) {
        // Stored only on the first frame of a fade; later frames would store an alpha already
        // lowered.
        if (!_alphaBefore) _alphaBefore = _group->Alpha();
        _group->SetAlpha(std::max(0.f, _group->Alpha() - step));
    } else if (_alphaBefore) {
        float alpha = std::min(*_alphaBefore, _group->Alpha() + step);
        _group->SetAlpha(alpha);
        if (alpha >= *_alphaBefore) _alphaBefore.reset();
    }
}

} // namespace zt
