/*
 * Slides the panel out as the move to the overworld starts, and back in only when the move to a
 * location has finished, so that it stays away during both transitions.
 */
#include "game/world/ui/LocationNavigation.h"

#include "game/hud/animation/ISlideable.h"
#include "game/world/GameViewManager.h"

namespace zt {
namespace {

constexpr float SLIDE_SECONDS = 0.3f;

} // namespace

void LocationNavigation::Describe(Fields& fields) { FIELDS(_navigationPanel); }

void LocationNavigation::Start() {
    Ref<GameViewManager> views = GameViewManager::Instance();
    views->TransitionOverworldStarted.Subscribe(this, [this] { _navigationPanel->SlideOutAsync(SLIDE_SECONDS); });
    views->TransitionLocationFinished.Subscribe(this, [this] { _navigationPanel->SlideInAsync(SLIDE_SECONDS); });
}

} // namespace zt
