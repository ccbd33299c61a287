/*
 * Animates one number, the presence, between 0 for hidden and 1 for at rest, and turns it into a
 * scale, an alpha or an offset from the resting pose. SetShown starts a tween from the current
 * presence, so a change of mind halfway turns round without a jump. The object stays active while
 * it hides and is switched off at the end.
 */
#include "engine/tween/ShowHideAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace zt {

void ShowHideAnimation::Describe(Fields& fields) {
    fields.Add("animation", _style);
    fields.Add("duration", _duration);
    fields.Add("distance", _distance);
}

bool ShowHideAnimation::IsShown() const { return GetObject().IsActiveSelf() && !_hiding; }

Tween ShowHideAnimation::SetShown(bool shown) {
    // Asking for the state that it is in, or is already heading for, doesn't restart anything and
    // returns the tween under way.
    if (shown == IsShown()) return _tween;
    GameObject& object = GetObject();
    // During an animation the object is out of place, so its rest is taken only when none runs.
    // Halfway through a slide of 1200 it stands 600 off, and taking that as the rest would shift
    // it for good.
    if (!_tween.IsActive()) _rest = {object.AnchoredPosition(), object.Scale()};
    _tween.Kill();
    _hiding = !shown;
    // A panel fades together with what is on it.
    if (_style == ShowHideStyle::Fade && object.GetComponent<Graphic>() && !object.GetComponent<CanvasGroup>()) {
        object.AddComponent<CanvasGroup>();
    }
    // An object hidden earlier was put back at presence 1, so it has to go to 0 before the tween
    // below reads its starting value.
    if (!object.IsActiveSelf()) Apply(0);

    _tween = Tweens::Value(this, _presence, shown ? 1.f : 0.f, _duration, [this](float presence) { Apply(presence); });
    if (shown) {
        object.SetActive(true);
        return _tween.SetEase(_style == ShowHideStyle::Pop ? Ease::OutBack : Ease::OutCubic);
    }
    // The hidden object is put back as it rests, so that merely activating it shows it too.
    return _tween.SetEase(Ease::InQuad).OnStepComplete([this] {
        // From here on being inactive is what marks it as hidden, and the flag must not outlast
        // the next activation.
        _hiding = false;
        GetObject().SetActive(false);
        Apply(1);
    });
}

void ShowHideAnimation::Apply(float presence) {
    _presence = presence;
    GameObject& object = GetObject();
    auto slide = [&](Vec2 side) { object.SetAnchoredPosition(_rest.position + side * (_distance * (1 - presence))); };
    switch (_style) {
    case ShowHideStyle::Pop: return object.SetScale(_rest.scale * presence);
    case ShowHideStyle::Fade: return AnimatedProperty{AnimatedProperty::Kind::Alpha}.Bind(object).set(presence);
    case ShowHideStyle::SlideLeft: return slide({-1, 0});
    case ShowHideStyle::SlideRight: return slide({1, 0});
    case ShowHideStyle::SlideTop: return slide({0, 1});
    case ShowHideStyle::SlideBottom: return slide({0, -1});
    }
}

} // namespace zt
