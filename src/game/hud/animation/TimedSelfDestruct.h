/*
 * A component that waits a set number of milliseconds from its start, then removes its object.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class TimedSelfDestruct : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(MilisecondsToDestroy); }

    int MilisecondsToDestroy = 0;

private:
    void Start() override;
};

} // namespace zt
