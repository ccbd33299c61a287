#pragma once

namespace zt {

class GameObject;

namespace TransformExtensions {

void DestroyAllChildren(GameObject* parent);
void ReverseAllChildren(GameObject* parent);

} // namespace TransformExtensions

} // namespace zt
