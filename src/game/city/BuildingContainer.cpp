/*
 * Hides the container's own placeholder picture at start and switches a list of decorator objects
 * on and off together.
 */
#include "game/city/BuildingContainer.h"

#include "engine/render/SpriteRenderer.h"
#include "game/city/config/ConsumerPrototype.h"

namespace zt {

void BuildingContainer::Describe(Fields& fields) { FIELDS(OrderInLayer, OverridingPrototype, StaticDecorators); }

void BuildingContainer::Awake() {
    Ref<SpriteRenderer> placeholder = GetComponent<SpriteRenderer>();
    if (placeholder) placeholder->SetEnabled(false);
    // A list filled in beforehand is kept as it is. Otherwise the pictures found are collected,
    // inactive ones included.
    if (!StaticDecorators.empty()) return;
    for (const Ref<SpriteRenderer>& picture :
         GetObject().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        // Leaving the placeholder out keeps ShowDecorators from deactivating the container itself.
        if (picture != placeholder) StaticDecorators.emplace_back(&picture->GetObject());
    }
}

void BuildingContainer::ShowDecorators(bool shown) {
    for (const Ref<GameObject>& decorator : StaticDecorators) decorator->SetActive(shown);
}

} // namespace zt
