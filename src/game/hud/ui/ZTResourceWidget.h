#pragma once

#include "engine/Prelude.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class FactoryManager;
class ZTResource;

// The active location's balance of one resource, or the rate at which its factory makes one product.
class ZTResourceWidget : public Component {
public:
    void Describe(Fields& fields) override;

    bool ShouldUseResourceAsset() const { return _resourceType == ZTResourceTypes::NA; }

private:
    void Start() override;
    void Update() override;
    Task<> Initialize();
    void ShowAmount(BigDouble amount);
    void ShowRate(float rate);

    // One of these two is given.
    ZTResourceTypes _resourceType = ZTResourceTypes::NA;
    Ref<ZTResource> _resource;
    ZTResourceFieldType _fieldType = ZTResourceFieldType::Amount;
    bool _includeSpriteAsset = false;
    Ref<Label> _label;
    Ref<FilledGraphic> _sliderFill;
    Ref<Image> _resourceStateImage;
    // From the lowest amount to the highest.
    std::vector<Sprite> _resourceStateSprites;
    // Their sum is the amount that fills the bar.
    BigDouble _visualLowEnd;
    BigDouble _visualHighEnd;

    Ref<FactoryManager> _factoryManager;
    bool _initialized = false;
};

} // namespace zt
