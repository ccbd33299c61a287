/*
 * Switches between on and off by click or code, and lets a group keep the others off. Clicks and
 * setters end in Set, which updates the visuals, switches off the group's other toggles and then
 * raises its own events. Membership is worked out on request from each toggle's Group, so the
 * group's stored list only adds candidates.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("isOn", _isOn);
    fields.Add("group", _group);
    fields.Add("whenOn", _whenOn);
    fields.Add("whenOff", _whenOff);
    fields.Add("onValueChanged", ValueChanged);
    fields.Add("onTurnedOn", TurnedOn);
    fields.Add("onTurnedOff", TurnedOff);
}

void ToggleGroup::Describe(Fields& fields) { fields.Add("allowSwitchOff", _allowSwitchOff); }

ToggleGroup* Toggle::Group() const {
    ToggleGroup* group = _group;
    // The search starts at the parent, so a group on the toggle's own object counts only if it was
    // given.
    for (GameObject* at = GetObject().RawParent(); at && !group; at = at->RawParent())
        group = at->GetComponent<ToggleGroup>().Get();
    return group;
}

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
    // Moving to another group leaves the old entry behind, and repeated calls add duplicates;
    // Toggles filters out both.
    if (group) group->_members.emplace_back(this);
}

void Toggle::Awake() {
    // A group filled in through Describe has not listed this toggle yet.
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
    // Only switching on reaches out to the others, so their Set calls go no further. Their events
    // come before this toggle's own.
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
    show(GetObject().Find("On"), _isOn);
    show(GetObject().Find("Off"), !_isOn);
    for (GameObject* object : _whenOn) show(object, _isOn);
    for (GameObject* object : _whenOff) show(object, !_isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    auto add = [&](Toggle* toggle) {
        // A toggle below this group may belong to a nested group or to one it was given.
        if (toggle && toggle->Group() == this && std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) {
            toggles.push_back(toggle);
        }
    };
    for (Toggle* toggle : GetObject().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) add(toggle);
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
