#pragma once

#include "engine/Prelude.h"
#include "game/hud/IResourceCollector.h"
#include "game/world/ui/GoalsBar.h"

namespace zt {

class MilestoneTreeGenerator;
class SnapTreeScrollView;
class UIMenu;
class ZTResource;

// Beside a menu: the balance of one resource, as a number and as a bar along its reward tree.
class ViradizudadoEnvirometerMenu : public Component, public IResourceCollector {
public:
    void Describe(Fields& fields) override;

    GameObject* Destination() const override;
    void OnResourceCollection() override {}

private:
    void Start() override;
    void Update() override;
    void OnOpened();
    void OnClosed();
    void ShowEarningRate();
    BigDouble Balance() const;
    // Negative on the polluting side of a two-sided tree.
    float GetFill(BigDouble balance) const;

    Ref<ZTResource> _ztResourceToTrack;
    // Both labels are optional.
    Ref<Label> _pointsLabel;
    Ref<Label> _pointsEarningRateLabel;
    // Its pivot is at the start of the tree.
    Ref<GameObject> _pointsBar;
    Ref<Graphic> _pointsBarImage;
    Ref<MilestoneTreeGenerator> _treeGenerator;
    Ref<UIMenu> _menu;
    Ref<SnapTreeScrollView> _scrollView;

    GoalsBar _bar;
    GoalsBar _negativeBar;
};

} // namespace zt
