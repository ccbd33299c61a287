#pragma once

#include <string>

#include "base/Object.h"
#include "engine/assets/Record.h"
#include "engine/async/Routine.h"

namespace zt {

class GameObject;

// A behaviour of a scene object. Its constructor only sets defaults: the fields are filled after it, before Awake.
class Component : public Object, public Record {
public:
    Component() = default;
    Component(const Component&) = delete;

    GameObject& GetObject() const { return *_object; }
    // Shorthands for the object's, defined in GameObject.h.
    template <class T>
    Ref<T> GetComponent() const;
    void SetActive(bool active);

    // A disabled component gets no start or per-frame calls.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }

    template <class T>
    Routine StartRoutine(Task<T> task) {
        return Routine::Start(this, std::move(task));
    }
    void StopAllRoutines() { Routine::StopAllOf(this); }

    // "Object name (Type)".
    std::string ToString() const;

protected:
    // Once, when the object first becomes active. Everything made with it has its fields by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only if it has woken. Subscriptions and routines end by themselves.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class ObjectBuilder;

    // Private, so that no override calls them: reaching one tells the engine to stop asking.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false; // between OnEnable and OnDisable
    bool _started = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

} // namespace zt
