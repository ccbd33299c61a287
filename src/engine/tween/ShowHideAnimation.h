#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zt {

// A slide is named after the side on which the object is hidden.
ZT_ENUM(ShowHideStyle, Pop, Fade, SlideLeft, SlideRight, SlideTop, SlideBottom);

// Shows and hides its object with a named animation. A hidden object is inactive.
class ShowHideAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    // Each turns round from wherever the other has got to, and can be awaited.
    Tween Show() { return SetShown(true); }
    Tween Hide() { return SetShown(false); }
    Tween SetShown(bool shown);
    void SetShownAtOnce(bool shown) { SetShown(shown).Complete(); }
    // True from the moment it begins to show.
    bool IsShown() const;

private:
    struct Rest {
        Vec2 position, scale;
    };

    void Apply(float presence);

    ShowHideStyle _style = ShowHideStyle::Pop;
    float _duration = 0.25f;
    float _distance = 1200;
    Rest _rest;
    float _presence = 1;
    bool _hiding = false;
    Tween _tween;
};

} // namespace zt
