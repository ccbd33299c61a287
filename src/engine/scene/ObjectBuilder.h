#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateNode.h"

namespace zt {

// Makes the objects of a template: first all of them, then their fields, and only then does anything wake.
class ObjectBuilder {
public:
    static Ref<GameObject> Build(const TemplateNode& top, GameObject& parent);

private:
    static std::unique_ptr<GameObject> Create(const TemplateNode& node);
    static void Fill(const TemplateNode& node, GameObject& object, GameObject& root);
};

} // namespace zt
