#pragma once

#include "engine/scene/GameObject.h"

namespace zt {

// A template under assets/templates, named by its path without ".xml". None by default.
class Prefab {
public:
    Prefab() = default;
    // A missing file is a Content error.
    static Prefab FromText(std::string_view name);

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Prefab&) const = default;

    // The new objects have woken when this returns. Without a parent they go under the persistent root.
    Ref<GameObject> Instantiate(GameObject* parent) const;
    // Gives the T on the new top object, which must have one.
    template <class T>
    Ref<T> Instantiate(GameObject* parent) const {
        Ref<T> component = Instantiate(parent)->GetComponent<T>();
        if (!component) FailMissingComponent(typeid(T));
        return component;
    }

private:
    [[noreturn]] void FailMissingComponent(const std::type_info& type) const;
    std::string _name;
};

// Makes objects from a template's text; for tests.
Ref<GameObject> InstantiateText(std::string_view xml, GameObject* parent = nullptr);

} // namespace zt
