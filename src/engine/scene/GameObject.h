#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/FastCast.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace zt {

enum class Search { ActiveOnly, IncludeInactive };

// A named node of the scene tree. It carries components, and is its own transform.
class GameObject final : public Object, public Record, public Transform {
public:
    // Without a parent it goes under the root that outlives scenes.
    static Ref<GameObject> Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    // Searches by name find what the tree held, so a new name changes the tree.
    void SetName(std::string name) {
        if (name != _name) TreeChanged();
        _name = std::move(name);
    }
    // The names from its scene down, joined by "/".
    std::string Path() const;
    // What physics queries filter by.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // It goes at the end of the frame; searches, child counts and layout skip it at once.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    Ref<GameObject> Parent() const { return _parent; }
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    // True for the object itself too.
    bool IsWithin(const GameObject* ancestor) const;
    // A copy, so the tree may change while it is walked.
    std::vector<Ref<GameObject>> Children() const;
    int ChildCount() const;
    Ref<GameObject> GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    // The first descendant of that name; in a path such as "Row/Icon", each name is looked for below the one before.
    Ref<GameObject> Find(std::string_view path) const;

    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        Ref<T> added = component.get();
        AddComponent(std::move(component));
        return added;
    }
    void AddComponent(std::unique_ptr<Component> component);

    // T is a component type or an interface. The searches include this object.
    template <class T>
    Ref<T> GetComponent() const {
        // Inline, as most of the lookups of a frame ask an object or two for one type.
        for (auto& component : _components) {
            if (T* found = FastCast<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return FastCast<T>(FindComponentAbove(&Is<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return FastCast<T>(FindComponentBelow(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (auto& component : _components) Collect(component.get(), found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsBelow(search)) Collect(component, found);
        return found;
    }

    // For the engine's own walks: no copy, doomed children included, and nothing may change meanwhile.
    const std::vector<std::unique_ptr<GameObject>>& RawChildren() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& RawComponents() const { return _components; }
    GameObject* RawParent() const { return _parent; }
    // In tree order. This object counts whatever its own flag says.
    std::vector<Component*> ComponentsBelow(Search search) const;
    // Changes whenever an object is added, moved, switched on or off, doomed or removed, or a component is added or
    // switched on or off, so that what is found by walking the tree can be kept until then.
    static uint64_t TreeVersion() { return _treeVersion; }

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scenes;
    using Test = bool (*)(Component*);

    explicit GameObject(std::string name) : _name(std::move(name)) {}

    // Components are looked for every frame, and a failed dynamic_cast searches the whole class tree.
    template <class T>
    static bool Is(Component* component) {
        return FastCast<T>(component) != nullptr;
    }
    template <class T>
    static void Collect(Component* component, std::vector<Ref<T>>& found) {
        if (auto* match = FastCast<T>(component)) found.push_back(match);
    }
    Component* FindComponent(Test test) const;
    Component* FindComponentAbove(Test test) const;
    Component* FindComponentBelow(Test test, Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;

    // Neither wakes nor enables anything.
    GameObject& Attach(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void RefreshActive();
    void SetActiveFlags(bool parentActive, std::vector<Ref<Component>>& changed);
    void MarkDoomed();
    void InvalidateChildren() override;
    static void TreeChanged() { ++_treeVersion; }

    inline static uint64_t _treeVersion = 0;

    std::string _name;
    std::string _layer = "Default";
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}

} // namespace zt
