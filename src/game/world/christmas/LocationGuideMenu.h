#pragma once

#include <any>

#include "engine/Prelude.h"

namespace zt {

class LocationAsset;
class UIMenu;

// Beside the guide menu of an event location: what the event is, how long it lasts, and the best rewards it has.
class LocationGuideMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void Open(Ref<LocationAsset> location);

private:
    void Awake() override;
    void OnOpened(const std::any& param);
    void ShowRewards(const LocationAsset& location);
    void ShowWindow(const LocationAsset& location);

    // Shown after the location's own.
    std::vector<Ref<Asset>> _featuredRewards;
    Ref<GameObject> _rewardsTransform;
    Prefab _featuredRewardPrefab;
    // Each is optional.
    Ref<Label> _titleLabel;
    Ref<Label> _descriptionLabel;
    Ref<Label> _windowLabel;
    // Hidden for a location that is no event.
    Ref<GameObject> _windowWrapper;

    Ref<UIMenu> _uiMenu;
};

} // namespace zt
