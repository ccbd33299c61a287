/*
 * Keeps the button in step with the current view. A click only asks InteractionController to move;
 * _isInLab and the icon change when the transition is reported, or when another location becomes
 * active, which counts as the plant view. The flask is refreshed every frame.
 */
#include "game/lab/ui/LabNavigationButton.h"

#include "engine/tween/Animator.h"
#include "game/core/CalcUtils.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/lab/Lab.h"
#include "game/lab/LiquidLevel.h"
#include "game/lab/VialCollector.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"

namespace zt {

void LabNavigationButton::Describe(Fields& fields) {
    FIELDS(_liquidImage, _icon, _goToLabSprite, _goToPlantSprite, _glowAnimationRepeater);
}

void LabNavigationButton::Start() {
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, [this] { ShowView(LocalView::Plant); });
    GameViewManager::Instance()->LocalTransitionStarted.Subscribe(this, &LabNavigationButton::ShowView);
}

void LabNavigationButton::ShowView(LocalView view) {
    _isInLab = view == LocalView::Lab;
    // The icon shows where a click leads, not where the player is.
    _icon->SetSprite(_isInLab ? _goToPlantSprite : _goToLabSprite);
}

void LabNavigationButton::OnClick() {
    if (_isInLab) {
        InteractionController::Instance()->MoveToCrank();
    } else {
        InteractionController::Instance()->MoveToLab();
    }
}

void LabNavigationButton::Update() {
    // Stays 0 in the laboratory or without a lab to read, which empties the flask and stops the
    // glow.
    float fill = 0;
    const Location* location = LocationsManager::Instance()->ActiveLocation;
    if (!_isInLab && location && location->Lab) {
        const VialCollector& vials = *location->Lab->VialCollector;
        // With 15 of 60 vials pending the flask is a quarter full.
        fill = MathSafe::SafeClamp01(vials.GetCurrentVials(), vials.MaxVials());
    }
    SetLiquidLevel(_liquidImage->GetMaterial(), fill);
    _glowAnimationRepeater->SetBool("IsFull", fill >= 1);
}

} // namespace zt
