/*
 * Writes the game time to a label, once at the start and again whenever a game tick passes.
 */
#include "game/hud/ui/UIClock.h"

#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"

namespace zt {

void UIClock::Start() {
    GameManager::Instance()->GameClock->GameTickPassed.Subscribe(this, &UIClock::ShowTime);
    ShowTime();
}

void UIClock::ShowTime() {
    m_timeLabel->SetText(GameManager::Instance()->GameClock->GetGameTime().ToString("hh:mm tt"));
}

} // namespace zt
