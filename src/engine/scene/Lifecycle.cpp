/*
 * Takes components from their first wake to their end, one stage handing on to the next. Sync
 * wakes them and passes them to SyncEnabled, which queues those not yet started; StartPending
 * starts these and enters them in the two update lists; DestroyDoomed takes them down. Flags on
 * each component record which calls it has had, so a repeated request does nothing.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/scene/Scenes.h"

namespace zt {

Lifecycle& Lifecycle::Get() { return PerRun<Lifecycle>(); }

// Any call may change the flags again, so each component is judged when its turn comes.
void Lifecycle::Sync(const std::vector<Ref<Component>>& components) {
    for (Component* component : components) {
        if (component->_awake || !component->_object->IsActiveInHierarchy() || component->_object->IsDoomed()) continue;
        component->_awake = true;
        Guarded([&] { component->Awake(); });
    }
    // A second pass, so that OnEnable runs after the Awake calls of the whole batch.
    for (Component* component : components) {
        if (component->_awake) SyncEnabled(*component);
    }
}

// _running holds what the component was last told. One that is switched on, off and on again
// before its start is queued twice; StartPending skips the second entry by its _started flag.
void Lifecycle::SyncEnabled(Component& component) {
    bool run = component.IsActiveAndEnabled() && !component._object->IsDoomed();
    if (std::exchange(component._running, run) == run) return;
    if (run && !component._started) _toStart.push_back(&component);
    Guarded([&] { run ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::StartPending() {
    // By index, as Start may enable further components, which join the end of the list and start
    // in this same pass. One that is off by now is dropped, and SyncEnabled queues it anew when it
    // is next enabled.
    for (size_t i = 0; i < _toStart.size(); ++i) {
        Component* component = _toStart[i];
        if (!component || component->_started || !component->_running || component->_object->IsDoomed()) continue;
        component->_started = true;
        _updating.push_back(component);
        _lateUpdating.push_back(component);
        Guarded([&] { component->Start(); });
    }
    _toStart.clear();
}

void Lifecycle::Update() { CallEach(_updating, &Component::Update, &Component::_updates); }

void Lifecycle::LateUpdate() { CallEach(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates); }

void Lifecycle::CallEach(std::vector<Ref<Component>>& components, void (Component::*call)(), bool Component::* wanted) {
    // A dropped component does not come back, since StartPending adds it once. One that is merely
    // disabled stays in the list and is passed over below.
    std::erase_if(components, [&](Component* component) { return !component || !(component->*wanted); });
    for (Component* component : components) {
        if (component->_running && !component->_object->IsDoomed()) Guarded([&] { (component->*call)(); });
    }
}

void Lifecycle::DestroyDoomed() {
    // All hear of their end while all are still there; those calls may doom more.
    for (size_t i = 0; i < _doomed.size(); ++i) TearDown(*_doomed[i]);
    // The result of Detach is dropped, which frees the object. An entry may be null by then, if an
    // ancestor earlier in the list took it along.
    for (GameObject* object : std::exchange(_doomed, {})) {
        if (object && object->_parent) object->Detach();
    }
}

// A child doomed before its parent is reached twice, on its own and through the parent; the flags
// cleared the first time keep OnDisable and OnDestroy from being called again.
void Lifecycle::TearDown(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        SyncEnabled(component);
        if (std::exchange(component._awake, false)) Guarded([&] { component.OnDestroy(); });
    }
    for (size_t i = 0; i < object._children.size(); ++i) TearDown(*object._children[i]);
}

void Lifecycle::ReportFocus(bool hasFocus) {
    for (Component* component : Scenes::Root().ComponentsBelow(Search::ActiveOnly)) {
        if (component->_awake) Guarded([&] { component->OnApplicationFocus(hasFocus); });
    }
}

void Lifecycle::ReportQuit() {
    for (Component* component : Scenes::Root().ComponentsBelow(Search::ActiveOnly)) {
        if (component->_awake) Guarded([&] { component->OnApplicationQuit(); });
    }
}

} // namespace zt
