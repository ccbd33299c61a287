/*
 * Declares a menu that carries one yes-or-no offer at a time, from OpenMenu to Answer.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/core/ui/UIMenu.h"

namespace zt {

// States the Mayor's offer, and tells him whether it was accepted.
class MayorOfferPopup : public UIMenu {
public:
    void Describe(Fields& fields) override;

    using UIMenu::OpenMenu;
    // The using line keeps the base OpenMenu() visible, which this overload calls last.
    void OpenMenu(TimeSpan idleWorldTime, BigDouble potentialRevenue, std::function<void(bool)> callback,
                  Sprite portraitSprite);
    void CloseMenu() override;
    void OnAccept() { Answer(true); }
    void OnReject() { Answer(false); }

private:
    void Start() override;
    void Answer(bool isAccepted);

    Ref<Label> m_idleTimeLabel;
    Ref<Label> m_earningsLabel;
    Ref<Button> m_watchAdButton;
    Ref<Button> m_declineButton;
    Ref<Animator> m_portraitAnimator;
    Ref<Image> _mayorPortraitImage;
    // Replaced by each offer. It must not be empty, as calling an empty std::function throws.
    std::function<void(bool)> _callback;
};

} // namespace zt
