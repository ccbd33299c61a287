#pragma once

#include "engine/Prelude.h"
#include "game/hud/IResourceCollector.h"
#include "game/world/ui/GoalsBar.h"

namespace zt {

class EnvirometerService;
class LocationsManager;
class MilestoneTreeGenerator;
class SnapTreeScrollView;
class UIFrameAnimator;
class UIMenu;
class ZTResource;

// Beside the Christmas goals menu: the balance of one resource, its rate, and a bar along a two-sided reward tree that
// grows towards the nice side for a positive balance and towards the naughty side for a negative one. The frame,
// colours and particles take the side that the balance is on.
class ChsristmasGoalsMenu : public Component, public IResourceCollector {
public:
    void Describe(Fields& fields) override;

    GameObject* Destination() const override;
    void OnResourceCollection() override {}

    // "+{0}/s" for a rate per second, without the plus when it is negative.
    static std::string RateText(BigDouble perSecond);

private:
    struct SideLook {
        Sprite border, scoreBox, divider;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Task<> BeginOnceActive();
    void UpdateParticles();
    void OnOpened();
    void OnClosed();
    void ShowRate();
    void ShowSide(BigDouble balance);
    void ShowLook(const SideLook& look);
    BigDouble Balance() const;
    // Negative on the naughty side.
    float GetFill(BigDouble balance) const;

    Ref<ZTResource> _ztResourceToTrack;
    Ref<Label> _pointsLabel;
    Ref<Label> _pointsEarningRateLabel;
    Ref<GameObject> _pointsLabelGreenWrapper;
    Ref<GameObject> _pointsLabelPollutingWrapper;
    Ref<GameObject> _pointsFill;
    Ref<FilledGraphic> _pointsFillImage;
    Color _greenFillColor;
    Color _pollutionFillColor;
    Material _flipTilingMaterial;
    Ref<UIFrameAnimator> _fillEdgeAnimator;
    Ref<UIFrameAnimator> _arrowAnimator;
    Ref<MilestoneTreeGenerator> _treeGenerator;
    Ref<Image> _menuBorderImage;
    Ref<Image> _dividerImage;
    Ref<Image> _scoreBorderImage;
    Ref<Image> _currencyIcon;
    Sprite _neutralBorder, _greenBorder, _pollutionBorder;
    Sprite _neutralScoreBox, _greenScoreBox, _pollutionScoreBox;
    Sprite _neutralDivider, _greenDivider, _pollutionDivider;
    Sprite _greenCurrencyIcon, _pollutionCurrencyIcon;
    Ref<UIMenu> _menu;
    Ref<SnapTreeScrollView> _scrollView;
    Ref<GameObject> _greenProgressionParticles;
    Ref<GameObject> _greenRegressionParticles;
    Ref<GameObject> _pollutionProgressionParticles;
    Ref<GameObject> _pollutionRegressionParticles;

    Ref<LocationsManager> _locationsManager;
    Ref<EnvirometerService> _envirometerService;
    // Each keeps its side's costs, sorted and with 0 first.
    GoalsBar _positiveCostsList;
    GoalsBar _negativeCostsList;
    std::vector<Ref<GameObject>> _particles;
    bool _isReady = false;
};

} // namespace zt
