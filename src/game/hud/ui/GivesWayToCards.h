#pragma once

#include "engine/Prelude.h"

namespace zt {

// A part of the HUD behind a menu's dimmer, which the dialogue box and the side card come over, as they hang only below
// the rows lit above the dimmer. While one stands over it, the part fades out of sight rather than show cut through,
// and it comes back as they leave, or at once when the menu closes and the cards hang below it again. A bubble of the
// world, which scrolls under the place where they hang, gives way to them also when no menu is open.
class GivesWayToCards : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_group, _onlyBehindMenus); }

private:
    void LateUpdate() override;
    bool IsUnderACard() const;

    Ref<CanvasGroup> _group;
    bool _onlyBehindMenus = true;
    // What the part's own fading had it at, while it gives way.
    std::optional<float> _alphaBefore;
};

} // namespace zt
