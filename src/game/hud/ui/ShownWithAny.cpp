/*
 * Matches a backing to whether any of the named objects is active in the hierarchy.
 */
#include "game/hud/ui/ShownWithAny.h"

namespace zt {

void ShownWithAny::LateUpdate() {
    // The search repeats in each LateUpdate until something is found, and the result is then kept.
    if (_found.empty()) {
        for (std::string_view path : Split(_any, " ")) {
            if (Ref<GameObject> found = path.empty() ? nullptr : GetObject().Find(path)) _found.push_back(found);
        }
    }
    bool shows = AnyOf(_found, [](const Ref<GameObject>& object) { return object && object->IsActiveInHierarchy(); });
    if (_backing && _backing->IsActiveInHierarchy() != shows) _backing->SetActive(shows);
}

} // namespace zt
