/*
 * Turns a parsed template into live objects in three passes. Create makes the whole tree, detached
 * and inactive; Fill reads the settings into it; Build attaches it and lets RefreshActive wake it.
 * Fill pairs nodes with objects and components by index, so Create must keep the template's order.
 */
#include "engine/scene/ObjectBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Placement.h"

namespace zt {

Ref<GameObject> ObjectBuilder::Build(const TemplateNode& top, GameObject& parent) {
    std::unique_ptr<GameObject> built = Create(top);
    Fill(top, *built, *built);
    GameObject& object = parent.Attach(std::move(built));
    object.RefreshActive();
    return &object;
}

std::unique_ptr<GameObject> ObjectBuilder::Create(const TemplateNode& node) {
    std::unique_ptr<GameObject> object(new GameObject(node.name));
    for (const std::string& type : node.components) {
        std::unique_ptr<Record> record = TypeRegistry::Get().Create(type);
        if (!dynamic_cast<Component*>(record.get()))
            throw Error(ErrorKind::Content, node.source + ": " + type + " is no component");
        // The object is not yet active in the hierarchy, so adding a component calls no Awake.
        object->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(record.release())));
    }
    for (const TemplateNode& child : node.children) object->Attach(Create(child));
    return object;
}

void ObjectBuilder::Fill(const TemplateNode& node, GameObject& object, GameObject& root) {
    // The object's own fields, then those of each component.
    std::vector<Fields> lists(1 + node.components.size());
    Placement placement;
    placement.Describe(lists[0]);
    // Read straight into the flag and not through SetActive: the tree is still detached, and Build
    // refreshes it afterwards.
    lists[0].Add("active", object._activeSelf);
    lists[0].Add("layer", object._layer);
    for (size_t i = 0; i < node.components.size(); ++i) {
        object._components[i]->Describe(lists[i + 1]);
        lists[i + 1].Add("enabled", object._components[i]->_enabled);
    }

    for (const TemplateNode::Setting& setting : node.settings) {
        const Field* field = nullptr;
        if (setting.component != TemplateNode::Setting::ANYWHERE) {
            field = lists[setting.component + 1].Find(setting.field);
        } else {
            // The object's own list comes first, so a bare "width" means its placement; a
            // component's field of that name is reached by the component's index.
            for (size_t i = 0; i < lists.size() && !field; ++i) field = lists[i].Find(setting.field);
        }
        Json value(setting.value);
        ReadContext context{setting.source, true, &object, &root};
        Reader reader(value, context, setting.field);
        if (!field) reader.Fail("unknown field of " + node.name);
        field->Read(reader);
    }

    // Applied once all settings are in, since size, anchor, pivot and inset act on each other. The
    // catch adds the node's source, which the placement does not know.
    try {
        placement.ApplyTo(object);
    } catch (const Error& error) {
        throw Error(ErrorKind::Content, node.source + ": " + error.Message());
    }
    for (size_t i = 0; i < node.children.size(); ++i) Fill(node.children[i], *object._children[i], root);
}

} // namespace zt
