#pragma once

#include "game/city/ConsumerConstructionData.h"
#include "game/city/WidgetMode.h"
#include "game/core/Observable.h"

namespace zt {

class AddConsumerMenu;
class AnimationSequencer;
class BuildingZone;
class ConsumerManager;
class Location;

// Shows how near the next consumer is, and controls the add-consumer menu: it owns the menu's mode and zone, and
// answers its buttons. It follows the active location, and between two locations it is bound to none.
class NewConsumerTaskWidget : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWidgetClicked();

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void ListenToMenu();
    // Only a widget bound to a town answers the menu.
    template <class... Args>
    void Answer(const Event<Args...>& menuEvent, void (NewConsumerTaskWidget::*handler)(Args...));

    // From the game
    void OnActiveLocationChanging();
    void OnActiveLocationChanged(Location* location);
    void Unbind();
    void OnLastConstructedBuildingVisibilityChanged(bool isVisible);
    void OnWidgetOpenRequested(const ConsumerWidgetOpenRequesArgs& request);
    void OnPointsBoostBought();
    void OpenForAdding();
    void SetNextConsumerData(const NextConsumer& next);
    void OnWidgetZoneChanged();
    void RebuildToggles();

    // From the menu
    void OnBuildClick();
    void OnConsumerPrototypeChanged(ConsumerPrototype* prototype);
    void OnZoneChangeRequested(int step);
    void OnZoneUnlockRequested();
    void OnZoneFullActionButtonClicked();
    void OnWidgetModeChangeRequested(WidgetMode mode);
    void OnZoneUpgradeRequested();

    void ShowProgress(float powerRatio, float costRatio);
    void SetCallingForAttention(bool isCalling);

    Ref<AddConsumerMenu> _menu;
    Ref<Slider> _primarySlider;
    Ref<Slider> _secondarySlider;
    Ref<Graphic> _avatarSliderFillImage;
    Ref<Graphic> _avatarSecondarySliderFillImage;
    Color _avatarSliderNoPower;
    Color _avatarSliderPower;
    Ref<Image> _primarySliderIcon;
    Ref<Image> _secondarySliderIcon;
    Ref<Image> _primaryReadyLight;
    Ref<Image> _secondaryReadyLight;
    Ref<Image> _consumerTypeImage;
    // Both loop for ever.
    Ref<AnimationSequencer> m_glowRepeater;
    Ref<AnimationSequencer> m_shakeRepeater;
    Ref<AnimationSequencer> m_constructionAnimation;

    WidgetMode _widgetMode = WidgetMode::AddConsumer;
    Observable<Ref<BuildingZone>> _widgetZone;
    // The zone whose consumer kinds the menu offers.
    Ref<BuildingZone> _togglesZone;
    Ref<ConsumerManager> _consumerManager;
};

} // namespace zt
