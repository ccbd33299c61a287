/*
 * Moves a piece under a named HUD object at the start, and destroys it with this component.
 */
#include "game/world/ui/HudAttachment.h"

#include "engine/scene/Scenes.h"
#include "game/hud/ui/GameHUDController.h"

namespace zt {

void HudAttachment::Describe(Fields& fields) { FIELDS(_piece, _place); }

void HudAttachment::Start() {
    Ref<GameObject> place = Scenes::FindComponent<GameHUDController>()->GetObject().Find(_place);
    if (!place) throw Error(ErrorKind::Content, "The HUD has no object named " + _place);
    _piece->SetParent(place);
}

void HudAttachment::OnDestroy() {
    // Under its new parent the piece no longer goes with the location's objects.
    if (_piece) _piece->Destroy();
}

} // namespace zt
