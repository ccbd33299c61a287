/*
 * A label with the game time, which follows the ticks of the game clock.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class UIClock : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(m_timeLabel); }

private:
    void Start() override;
    void ShowTime();

    Ref<Label> m_timeLabel;
};

} // namespace zt
