#pragma once

#include "engine/Prelude.h"

namespace zt {

// The time left in an event location; hidden everywhere else.
class EventTimerWidget : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnGameTick();

    Ref<Label> _textLabel;
};

} // namespace zt
