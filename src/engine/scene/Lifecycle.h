#pragma once

#include <vector>

#include "base/Object.h"

namespace zt {

class Component;
class GameObject;

// Makes the engine's calls into components, each guarded so that one failure stops nothing else.
class Lifecycle {
public:
    static Lifecycle& Get();

    // After a change of active flags: wakes all that need it, then enables or disables each.
    void Sync(const std::vector<Ref<Component>>& components);
    void SyncEnabled(Component& component);

    void StartPending();
    void Update();
    void LateUpdate();

    void Doom(GameObject& object) { _doomed.push_back(&object); }
    void DestroyDoomed();

    void ReportFocus(bool hasFocus);
    void ReportQuit();

private:
    void CallEach(std::vector<Ref<Component>>& components, void (Component::*call)(), bool Component::* wanted);
    void TearDown(GameObject& object);

    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<GameObject>> _doomed;
};

} // namespace zt
