#pragma once

#include "game/core/NetworkService.h"

namespace zt {

// Shows an object while there is a connection, from the first change on.
class NetworkStatusIndicator : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_indicator); }

private:
    void Start() override {
        NetworkService::IsConnected().Changed.Subscribe(this,
                                                        [this](bool connected) { _indicator->SetActive(connected); });
    }

    Ref<GameObject> _indicator;
};

} // namespace zt
