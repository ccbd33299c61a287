#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace zt {

class ToggleGroup;

// A button that is on or off. Its children named "On" and "Off" are shown accordingly, as are the objects it lists.
// Its events are raised only by a real change.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;

    Event<bool> ValueChanged;
    Event<> TurnedOn;
    Event<> TurnedOff;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    // The one it was given, or else the nearest one above it.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

protected:
    // Subclasses that override it call it.
    void Awake() override;
    void OnClicked() override;
    // Runs before the events, and also when there are none.
    virtual void OnValueChanged(bool /*isOn*/) {}

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    std::vector<Ref<GameObject>> _whenOn;
    std::vector<Ref<GameObject>> _whenOff;
};

// At most one of its toggles is on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether a click may switch off the toggle that is on. Code always may.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    std::vector<Toggle*> Toggles() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    // Those that were given this group, wherever they stand.
    std::vector<Ref<Toggle>> _members;
};

} // namespace zt
