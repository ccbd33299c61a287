#pragma once

#include "engine/Prelude.h"

namespace zt {

// Shows the player's cloud id, to quote when asking for help.
class PlayerIDField : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { StartRoutine(ShowPlayerID()); }
    Task<> ShowPlayerID();

    Ref<Label> _label;
    bool _includePrefix = true;
};

} // namespace zt
