/*
 * Keeps the tree of objects, in which a parent owns its children and components; ownership of a
 * child moves through Attach and Detach. Neither of the two touches the active flags, so a caller
 * that changes the parent follows with RefreshActive, which works out the flags from the top down
 * and hands the affected components to Lifecycle. Destroy only marks a subtree and queues it; the
 * memory stays until Lifecycle detaches it. Changes to the tree raise one shared version number.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace zt {
namespace {

bool IsSearched(const GameObject& child, Search search) {
    return !child.IsDoomed() && (child.IsActiveSelf() || search == Search::IncludeInactive);
}

} // namespace

Ref<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object =
        (parent ? *parent : Scenes::Persistent()).Attach(std::unique_ptr<GameObject>(new GameObject(name)));
    object.RefreshActive();
    return &object;
}

// The lifetimes of the object and its components end before anything is freed, and the children go
// before this object's own components.
GameObject::~GameObject() {
    EndLifetime();
    for (auto& component : _components) component->EndLifetime();
    _children.clear();
    _components.clear();
}

// The topmost object has no parent, and its name is left out: for an Icon under Persistent under
// the root this gives "Persistent/Icon".
std::string GameObject::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    TreeChanged();
    MarkLayoutDirty();
    RefreshActive();
}

// The components are gathered before the first of them is called, since those calls may change the
// very lists that SetActiveFlags walks.
void GameObject::RefreshActive() {
    std::vector<Ref<Component>> changed;
    SetActiveFlags(!_parent || _parent->_activeInHierarchy, changed);
    Lifecycle::Get().Sync(changed);
}

void GameObject::SetActiveFlags(bool parentActive, std::vector<Ref<Component>>& changed) {
    bool active = parentActive && _activeSelf;
    // An unchanged flag ends the walk, as the objects below depend on this one through that flag
    // alone.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (auto& component : _components) changed.push_back(component.get());
    for (auto& child : _children) child->SetActiveFlags(active, changed);
}

void GameObject::Destroy() {
    if (_doomed) return;
    MarkDoomed();
    MarkLayoutDirty();
    // Just the top of the doomed subtree is queued; the rest goes with it.
    Lifecycle::Get().Doom(*this);
}

void GameObject::MarkDoomed() {
    TreeChanged();
    _doomed = true;
    for (auto& child : _children) child->MarkDoomed();
}

GameObject& GameObject::Attach(std::unique_ptr<GameObject> child) {
    TreeChanged();
    child->_parent = this;
    child->_parentTransform = this;
    child->SetLayoutSlot({});
    child->Invalidate();
    child->MarkLayoutDirty();
    // An object put under a doomed one will be destroyed with it, so it must be marked as well.
    if (_doomed) child->MarkDoomed();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller gets the ownership, and dropping the result destroys the object with
// all below it.
std::unique_ptr<GameObject> GameObject::Detach() {
    TreeChanged();
    MarkLayoutDirty();
    auto& siblings = _parent->_children;
    auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    _parentTransform = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (!parent) parent = &Scenes::Persistent();
    if (parent == _parent || _doomed) return;
    if (parent->IsWithin(this)) throw Error(ErrorKind::InvalidOperation, _name + " cannot go inside itself");
    // Taken while the old parent still applies; under the new one the same placement may give
    // another point.
    Vec2 position = Position();
    parent->Attach(Detach());
    if (keepWorldPosition) SetPosition(position);
    RefreshActive();
}

bool GameObject::IsWithin(const GameObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    for (auto& child : _children) {
        if (!child->_doomed) children.push_back(child.get());
    }
    return children;
}

int GameObject::ChildCount() const { return static_cast<int>(Children().size()); }

Ref<GameObject> GameObject::GetChild(int index) const {
    auto children = Children();
    if (index < 0 || index >= std::ssize(children)) {
        throw Error(ErrorKind::OutOfRange, fmt::format("{} has no child {}", _name, index));
    }
    return children[index];
}

// Doomed siblings are not counted, which matches the indexes that GetChild takes.
int GameObject::SiblingIndex() const {
    int index = 0;
    for (auto& sibling : _parent->_children) {
        if (sibling.get() == this) break;
        index += !sibling->_doomed;
    }
    return index;
}

// The index counts living siblings, with this object taken out. If A, a doomed B and C are left
// and the index is 2, A lowers it to 1, B leaves it and C brings it to 0, so place is 3, the end.
// Attach adds at the end, and the rotation then brings the object back to its place. An index past
// the last leaves it at the end, and one below zero acts as 0. The parent stays the same, so the
// active flags need no refresh.
void GameObject::SetSiblingIndex(int index) {
    GameObject* parent = _parent;
    std::unique_ptr<GameObject> self = Detach();
    auto& siblings = parent->_children;
    size_t place = 0;
    for (; place < siblings.size() && index > 0; ++place) index -= !siblings[place]->_doomed;
    parent->Attach(std::move(self));
    std::rotate(siblings.begin() + place, siblings.end() - 1, siblings.end());
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    return static_cast<GameObject*>(FindBelow(*this, path, [](Record*) { return true; }));
}

void GameObject::AddComponent(std::unique_ptr<Component> component) {
    component->_object = this;
    TreeChanged();
    Component* added = _components.emplace_back(std::move(component)).get();
    MarkLayoutDirty();
    // Under an inactive object nothing is called yet; the component wakes when RefreshActive next
    // turns the object on.
    if (_activeInHierarchy) Lifecycle::Get().Sync({added});
}

Component* GameObject::FindComponent(Test test) const {
    for (auto& component : _components) {
        if (test(component.get())) return component.get();
    }
    return nullptr;
}

Component* GameObject::FindComponentAbove(Test test) const {
    Component* found = FindComponent(test);
    return found || !_parent ? found : _parent->FindComponentAbove(test);
}

// Depth first, this object before its children. A child that IsSearched turns down hides its whole
// subtree.
Component* GameObject::FindComponentBelow(Test test, Search search) const {
    if (Component* found = FindComponent(test)) return found;
    for (auto& child : _children) {
        if (Component* found = IsSearched(*child, search) ? child->FindComponentBelow(test, search) : nullptr)
            return found;
    }
    return nullptr;
}

std::vector<Component*> GameObject::ComponentsBelow(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void GameObject::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (auto& component : _components) found.push_back(component.get());
    for (auto& child : _children) {
        if (IsSearched(*child, search)) child->CollectComponents(search, found);
    }
}

void GameObject::InvalidateChildren() {
    for (auto& child : _children) child->Invalidate();
}

} // namespace zt
