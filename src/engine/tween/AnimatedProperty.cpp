/*
 * Turns property names and value texts into something that can be animated on a game object. Parse
 * picks the kind, ParseValue reads a value for it, and Bind finds the component that has the
 * property and returns a getter and setter for it. Single axes are built on the accessor of their
 * whole vector. OnTopOf and Neutral rely on the order of the kinds, and Parse on that order
 * matching the name table.
 */
#include "engine/tween/AnimatedProperty.h"

#include "base/Error.h"
#include "base/Strings.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace zt {
namespace {

using Kind = AnimatedProperty::Kind;

// In the order of the kinds. A material float goes by its own name.
constexpr std::string_view KIND_NAMES[] = {
    "position", "x",         "y",         "rotation", "scale", "scaleX", "scaleY", "worldPosition", "size",  "width",
    "height",   "anchorMin", "anchorMax", "alpha",    "color", "fill",   "_",      "sprite",        "active"};

// Both closures hold the Ref and copies of the accessors, so they can outlive the call that made
// them. The target is tested on each use, since it may go away between binding and use.
template <class T, class Get, class Set>
PropertyAccess AccessOf(Ref<T> target, Get get, Set set) {
    return {[=] { return target ? TweenValue(std::invoke(get, *target)) : TweenValue(); },
            [=](const TweenValue& value) {
                if (!target) return;
                using Value = std::decay_t<std::invoke_result_t<Get, T&>>;
                // The getter's return type decides how the value is unpacked. Whatever is neither
                // a Vec2 nor a Color is passed as a float, which is how the setter for Active gets
                // its number.
                if constexpr (std::same_as<Value, Vec2>) {
                    std::invoke(set, *target, value.AsVec2());
                } else if constexpr (std::same_as<Value, Color>) {
                    std::invoke(set, *target, value.AsColor());
                } else {
                    std::invoke(set, *target, value.AsFloat());
                }
            }};
}

// The other axis is read anew at each write, so separate animations of x and y don't undo each
// other. With a position of (3, 4), setting x to 10 writes (10, 4).
PropertyAccess AxisOf(PropertyAccess whole, float Vec2::* axis) {
    return {[=] { return TweenValue(whole.get().AsVec2().*axis); },
            [=](const TweenValue& value) {
                Vec2 changed = whole.get().AsVec2();
                changed.*axis = value.AsFloat();
                whole.set(changed);
            }};
}

// Being noreturn, it can end functions that must return a value. The kind indexes the name table
// directly.
[[noreturn]] void FailUnanimatable(const GameObject& object, Kind kind) {
    throw Error(ErrorKind::Content, "'" + object.Path() + "' has no component with the property '" +
                                        std::string(KIND_NAMES[static_cast<int>(kind)]) + "'");
}

PropertyAccess ColorOf(GameObject& object, Kind kind) {
    auto set = [](auto& renderer, Color color) { renderer.color = color; };
    // The first component found wins, so an object with both a Graphic and a SpriteRenderer has
    // only the former coloured.
    if (auto graphic = object.GetComponent<Graphic>()) return AccessOf(graphic, &Graphic::GetColor, &Graphic::SetColor);
    if (auto sprite = object.GetComponent<SpriteRenderer>()) return AccessOf(sprite, &SpriteRenderer::color, set);
    if (auto light = object.GetComponent<Light2D>()) return AccessOf(light, &Light2D::color, set);
    if (auto shape = object.GetComponent<ShapeRenderer>()) return AccessOf(shape, &ShapeRenderer::color, set);
    FailUnanimatable(object, kind);
}

PropertyAccess AlphaOf(GameObject& object) {
    auto group = object.GetComponent<CanvasGroup>();
    // A bare container fades the interface below it.
    if (!group && !object.GetComponent<Graphic>() && !object.GetComponent<SpriteRenderer>() &&
        !object.GetComponent<ShapeRenderer>()) {
        group = object.AddComponent<CanvasGroup>();
    }
    if (group) return AccessOf(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    PropertyAccess color = ColorOf(object, Kind::Alpha);
    // Alpha is a part of the colour here. Each write rereads the colour, so a change of its red,
    // green or blue in the meantime survives. The clamp turns an overshoot such as 1.2 into 1.
    return {[=] { return TweenValue(color.get().AsColor().a); },
            [=](const TweenValue& alpha) { color.set(color.get().AsColor().WithAlpha(Clamp01(alpha.AsFloat()))); }};
}

template <class T, class MaterialOf>
PropertyAccess MaterialFloatOf(Ref<T> holder, MaterialOf material, const std::string& name) {
    // The material is asked of the holder at each use, so one assigned after binding is followed.
    // The name is captured as a copy and doesn't depend on the property that was bound.
    return AccessOf(
        holder, [=](T& target) { return std::invoke(material, target).GetFloat(name); },
        [=](T& target, float value) { std::invoke(material, target).SetFloat(name, value); });
}

} // namespace

AnimatedProperty AnimatedProperty::Parse(std::string_view name) {
    // This comes before the table, whose "_" entry only fills the place of Material and can never
    // be matched.
    if (name.starts_with('_')) return {Kind::Material, std::string(name)};
    for (size_t i = 0; i < std::size(KIND_NAMES); ++i) {
        if (KIND_NAMES[i] == name) return {static_cast<Kind>(i)};
    }
    throw Error(ErrorKind::Content, "unknown property '" + std::string(name) + "'");
}

TweenValue AnimatedProperty::ParseValue(std::string_view text) const {
    if (kind == Kind::Color) {
        // Text that is no colour falls through to the error at the end, as do the failures of the
        // other kinds.
        if (auto color = Color::TryParse(text)) return *color;
    } else if (kind == Kind::Active) {
        if (text == "true" || text == "false") return text == "true" ? 1.f : 0.f;
    } else if (auto words = Split(text, " ,[]"); words.size() == 1 || words.size() == 2) {
        // For a single word, front and back are the same: "1.5" gives (1.5, 1.5), while "0 -20"
        // gives (0, -20). Brackets and commas separate as well, because clips pass a JSON array as
        // its text.
        auto x = ParseNumber<float>(words.front()), y = ParseNumber<float>(words.back());
        if (x && y) return Vec2{*x, *y};
    }
    throw Error(ErrorKind::Content, "'" + std::string(text) + "' does not suit the property");
}

TweenValue AnimatedProperty::OnTopOf(const TweenValue& rest, const TweenValue& value) const {
    // The second test splits only the relative kinds, which end at ScaleY, so the scales must stay
    // last among them. A resting x of 100 with 20 gives 120, a resting scale of 2 with 1.5 gives
    // 3, and an alpha replaces the resting one.
    return !IsRelative() ? value : kind >= Kind::Scale ? rest * value : rest + value;
}

TweenValue AnimatedProperty::Neutral(const TweenValue& rest) const {
    // Mirrors OnTopOf: multiplying by 1, adding 0 or replacing the rest with itself changes
    // nothing.
    return !IsRelative() ? rest : kind >= Kind::Scale ? 1.f : 0.f;
}

PropertyAccess AnimatedProperty::Bind(GameObject& object) const {
    Ref<GameObject> self = &object;
    // Binds the vector that a single-axis kind belongs to. It uses the object only during this
    // call; the accessors keep a Ref instead.
    auto whole = [&](Kind other) { return AnimatedProperty{other}.Bind(object); };
    switch (kind) {
    case Kind::Position: return AccessOf(self, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition);
    case Kind::X: return AxisOf(whole(Kind::Position), &Vec2::x);
    case Kind::Y: return AxisOf(whole(Kind::Position), &Vec2::y);
    case Kind::Rotation: return AccessOf(self, &Transform::Rotation, &Transform::SetRotation);
    case Kind::Scale:
        return AccessOf(self, &Transform::Scale, [](GameObject& target, Vec2 to) { target.SetScale(to); });
    case Kind::ScaleX: return AxisOf(whole(Kind::Scale), &Vec2::x);
    case Kind::ScaleY: return AxisOf(whole(Kind::Scale), &Vec2::y);
    case Kind::WorldPosition: return AccessOf(self, &Transform::Position, &Transform::SetPosition);
    case Kind::Size: return AccessOf(self, &Transform::SizeDelta, &Transform::SetSizeDelta);
    case Kind::Width: return AxisOf(whole(Kind::Size), &Vec2::x);
    case Kind::Height: return AxisOf(whole(Kind::Size), &Vec2::y);
    case Kind::AnchorMin:
        // SetAnchors takes both corners, so the one not animated is read at each write and passed
        // back unchanged.
        return AccessOf(self, &Transform::AnchorMin,
                        [](GameObject& target, Vec2 to) { target.SetAnchors(to, target.AnchorMax()); });
    case Kind::AnchorMax:
        return AccessOf(self, &Transform::AnchorMax,
                        [](GameObject& target, Vec2 to) { target.SetAnchors(target.AnchorMin(), to); });
    case Kind::Alpha: return AlphaOf(object);
    case Kind::Color: return ColorOf(object, kind);
    case Kind::Fill:
        if (auto graphic = object.GetComponent<FilledGraphic>()) {
            return AccessOf(graphic, &FilledGraphic::FillAmount, &FilledGraphic::SetFillAmount);
        }
        // Leaving the switch leads to the error below it.
        break;
    case Kind::Material:
        if (auto graphic = object.GetComponent<FilledGraphic>()) {
            return MaterialFloatOf(graphic, &FilledGraphic::GetMaterial, materialFloat);
        }
        if (auto sprite = object.GetComponent<SpriteRenderer>()) {
            return MaterialFloatOf(sprite, &SpriteRenderer::material, materialFloat);
        }
        break;
    case Kind::Active:
        // Any number but 0 switches the object on.
        return AccessOf(self, &GameObject::IsActiveSelf,
                        [](GameObject& target, float on) { target.SetActive(on != 0); });
    case Kind::Sprite: break;
    }
    FailUnanimatable(object, kind);
}

Sprite SpriteOf(GameObject& object) {
    if (auto image = object.GetComponent<Image>()) return image->GetSprite();
    if (auto renderer = object.GetComponent<SpriteRenderer>()) return renderer->sprite;
    FailUnanimatable(object, Kind::Sprite);
}

// Looks for components in the same order as SpriteOf, so a sprite is read from and written to the
// same one.
void SetSpriteOf(GameObject& object, Sprite sprite) {
    if (auto image = object.GetComponent<Image>()) return image->SetSprite(sprite);
    if (auto renderer = object.GetComponent<SpriteRenderer>()) return void(renderer->sprite = sprite);
    FailUnanimatable(object, Kind::Sprite);
}

} // namespace zt
