/*
 * Bulk operations on an object's direct children.
 */
#include "game/core/TransformExtensions.h"

#include "engine/Prelude.h"

namespace zt {

void TransformExtensions::DestroyAllChildren(GameObject* parent) {
    auto children = Ref(parent)->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

// Each child in turn moves to the front: A B C becomes B A C, then C B A.
void TransformExtensions::ReverseAllChildren(GameObject* parent) {
    for (Ref<GameObject> child : Ref(parent)->Children()) child->SetAsFirstSibling();
}

} // namespace zt
