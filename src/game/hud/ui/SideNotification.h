#pragma once

#include "game/core/Singleton.h"
#include "game/economy/UpgradeEnums.h"
#include "game/hud/ui/HudClearance.h"

namespace zt {

class AnimationSequencer;
class IUpgrade;

// The corner card that announces a claimed upgrade, and can take the player to it.
class SideNotification : public Singleton<SideNotification> {
public:
    void Describe(Fields& fields) override;

    // Without a position, at the upgrade's own.
    void Show(IUpgrade* upgrade, std::optional<SideNotificationPosition> position = {});
    bool HasShownThisSession(const IUpgrade* upgrade) const;
    // What the card covers of the screen, from its slide in to the end of its slide out.
    std::optional<Rect> Place() const;
    // The card shown last comes down from the top of the screen, where the dialogue box speaks.
    bool IsAtTheTop() const { return IsAtTheTop(_lastOpenedPosition); }
    // Refills the card without sliding it.
    void UpdateText(IUpgrade* upgrade);

private:
    void Start() override;
    void LateUpdate() override;
    Task<> ShowSequence(SideNotificationPosition position);
    void SlideOut();
    void OnShowMeClicked();
    // A card at the top comes down below the parts of the HUD that show, rather than stand over them.
    Vec2 PlaceOf(SideNotificationPosition position);
    // A card at the left narrows to stand beside the boards of the plant's floors, which pass at the right.
    void FitBesideBoards();
    static bool IsAtTheTop(SideNotificationPosition position);

    Ref<AnimationSequencer> _leftSlideInAnimation;
    Ref<AnimationSequencer> _leftSlideOutAnimation;
    Ref<AnimationSequencer> _rightSlideInAnimation;
    Ref<AnimationSequencer> _rightSlideOutAnimation;
    Ref<Label> _headerLabel;
    Ref<Label> _descriptionLabel;
    Ref<Image> _icon;
    Ref<Button> _button;
    // By SideNotificationPosition.
    std::vector<Vec2> _positionsArray;
    Ref<GameObject> _rectTransform;
    // The card's own box inside the corner, which takes the corner's width.
    Ref<GameObject> _card;
    float _fullWidth = 0;
    // Names of parts of the HUD, separated by spaces, that a card at the top hangs below; while a menu dims the game,
    // the second ones.
    std::string _hangBelow;
    std::string _hangBelowInMenus;
    std::optional<HudClearance> _clearance;

    Routine _showSequence;
    Ref<IUpgrade> _currentUpgrade;
    OrderedSet<std::string> _shownUpgrades;
    SideNotificationPosition _lastOpenedPosition = SideNotificationPosition::TopLeft;
};

} // namespace zt
