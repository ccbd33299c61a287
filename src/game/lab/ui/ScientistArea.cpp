/*
 * Shows or hides a scientist's figure and keeps its animation and sprite up to date. Initialize
 * looks up the scientist, subscribes to the changes and applies the first state. UpdateState then
 * sets everything, with SetFightState last so that a running fight can override the visibility.
 */
#include "game/lab/ui/ScientistArea.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/economy/Location.h"
#include "game/economy/LocationEnums.h"
#include "game/hud/BarkService.h"
#include "game/lab/ScientistManager.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

void ScientistArea::Describe(Fields& fields) { FIELDS(AssignedScientist, _isAppearingWhenInactive); }

// Everything is subscribed here, since a figure that is hidden at once never starts.
void ScientistArea::Initialize(Location* location) {
    Ref<ScientistManager> roster = ScientistManager::Instance();
    _location = location;
    _scientist = roster->GetScientistByID(AssignedScientist->UID);
    if (_isAppearingWhenInactive) BarkService::Instance()->SetBarkerTransform(&GetObject(), CharacterTypes::Dudez);
    roster->ScientistChagned.Subscribe(this, &ScientistArea::SetFightState);
    roster->SubscribeToScientistActivityChanged(AssignedScientist->UID, this, &ScientistArea::UpdateState);
    _scientist->UpdateStateRequest.Subscribe(this, &ScientistArea::UpdateState);
    UpdateState();
}

// An active scientist shows where they are. Otherwise only a figure with the inactive flag can
// show: in the Christmas location in any case, in the main one only while the scientist is in
// NOWHERE.
bool ScientistArea::ShouldShow() const {
    const int here = _location->ID();
    if (_scientist->IsActive() && _scientist->IsInLocation(here)) return true;
    if (!_isAppearingWhenInactive) return false;
    return here == CHRISTMAS_LOCATION_ID ||
           (here == MAIN_LOCATION_ID && _scientist->IsInLocation(ScientistSavedProperties::NOWHERE));
}

void ScientistArea::UpdateState() {
    SetActive(ShouldShow());
    GetComponent<Animator>()->SetBool("IsHired", _scientist->IsHired());
    GetComponent<SpriteRenderer>()->sprite = At(_scientist->GetSkinSettings().SkinsByTier, 0);
    SetFightState();
}

void ScientistArea::SetFightState() {
    const AbilityPrototype* ability = AssignedScientist->RelatedAbility;
    // Scientists with another upgrade type, or with no related ability, keep the visibility that
    // UpdateState gave them.
    if (!ability ||
        (ability->UpgradeType != PlantUpgrades::IlvarVarnock && ability->UpgradeType != PlantUpgrades::DovrinMorvik))
        return;
    SetActive(!ScientistManager::Instance()->IsVarnockMorvikFightActive(_scientist->CurrentLocationID()) &&
              ShouldShow());
}

} // namespace zt
