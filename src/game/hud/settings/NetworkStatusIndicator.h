#pragma once

#include "game/core/NetworkService.h"

namespace zt {

// Shows an object while there is a connection.
class NetworkStatusIndicator : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_indicator); }

private:
    void Start() override {
        NetworkService::IsConnected().Changed.Subscribe(this, &NetworkStatusIndicator::Show);
        Show(NetworkService::IsConnected().Value());
    }
    void Show(bool isConnected) { _indicator->SetActive(isConnected); }

    Ref<GameObject> _indicator;
};

} // namespace zt
