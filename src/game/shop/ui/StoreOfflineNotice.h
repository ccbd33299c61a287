#pragma once

#include "engine/Prelude.h"

namespace zt {

// Says in words what the store's no-connection picture on each product means, while the store cannot be reached.
class StoreOfflineNotice : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_notice); }

private:
    void Update() override;

    Ref<GameObject> _notice;
};

} // namespace zt
