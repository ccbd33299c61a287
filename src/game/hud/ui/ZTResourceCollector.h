#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"
#include "game/hud/IResourceCollector.h"

namespace zt {

class UIMenu;
class ZTResource;

// A fly-to target for a resource or a kind of reward. In a menu, it is one only while that is open.
class ZTResourceCollector : public Component, public IResourceCollector {
public:
    void Describe(Fields& fields) override;

    GameObject* Destination() const override { return _destination ? _destination.Get() : &GetObject(); }
    void OnResourceCollection() override { ResourceCollection.Raise(); }

    // NA makes it the default target.
    zt::RewardType RewardType = zt::RewardType::NA;
    Event<> ResourceCollection;

private:
    void Start() override;
    void OnDestroy() override;
    void Register();
    void Unregister();

    Ref<ZTResource> _resource;
    Ref<GameObject> _destination;
    Ref<UIMenu> _hostingMenu;
};

} // namespace zt
