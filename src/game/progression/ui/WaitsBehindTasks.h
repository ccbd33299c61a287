#pragma once

#include "engine/Prelude.h"

namespace zt {

// A card among the opening's tasks that stays out of sight while a task's card before it shows, as a task does: two
// cards reach down to the town's signs.
class WaitsBehindTasks : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_group); }

private:
    void LateUpdate() override;

    Ref<CanvasGroup> _group;
};

} // namespace zt
