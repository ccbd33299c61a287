#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace zt {

ToggleGroup* Toggle::Group() const {
    ToggleGroup* group = _group;
    for (GameObject* at = Owner().Parent(); at && !group; at = at->Parent()) group = at->GetComponent<ToggleGroup>();
    return group;
}

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
    if (group) group->_members.emplace_back(this);
}

void Toggle::Awake() {
    SetGroup(_group);
    ShowState();
}

void Toggle::OnClicked() {
    ToggleGroup* group = Group();
    if (!_isOn || !group || group->AllowsSwitchOff()) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowState();
    if (ToggleGroup* group = on ? Group() : nullptr) {
        for (Toggle* other : group->Toggles()) {
            if (other != this) other->Set(false, notify);
        }
    }
    OnValueChanged(on);
    if (!notify) return;
    ValueChanged.Raise(on);
    (on ? TurnedOn : TurnedOff).Raise();
}

void Toggle::ShowState() {
    auto show = [](GameObject* object, bool shown) {
        if (object) object->SetActive(shown);
    };
    show(Owner().Find("On"), _isOn);
    show(Owner().Find("Off"), !_isOn);
    for (GameObject* object : _whenOn) show(object, _isOn);
    for (GameObject* object : _whenOff) show(object, !_isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    auto add = [&](Toggle* toggle) {
        if (toggle && toggle->Group() == this && std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) {
            toggles.push_back(toggle);
        }
    };
    for (Toggle* toggle : Owner().GetComponentsInChildren<Toggle>(true)) add(toggle);
    for (Toggle* toggle : _members) add(toggle);
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* toggle : Toggles()) toggle->SetIsOn(false);
}

} // namespace zt
