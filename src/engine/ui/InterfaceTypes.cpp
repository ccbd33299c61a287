/*
 * Registers the interface's component types and the named operations on them.
 */
#include "engine/ui/InterfaceTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/Widgets.h"

namespace zt {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<Button, Canvas, CanvasGroup, Column, Grid, Image, Label, Mask, Panel, Polyline, Row, SafeArea, ScrollView,
              Slider, TextInput, Toggle, ToggleGroup, UIParticles>();
    // Some of these members belong to a base class, such as Graphic or Control, and are registered
    // once there.
    types.Operation("Click", &Button::Click);
    types.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    types.Operation("SetColor", &Graphic::SetColor);
    types.Operation("SetInteractable", &Control::SetInteractable);
    types.Operation("SetIsOn", &Toggle::SetIsOn);
    types.Operation("SetSprite", &Image::SetSprite);
    // A lambda adapts the call, since SetText takes a string_view and the operation's argument is
    // a std::string.
    types.Operation<Label, std::string>("SetText", [](Label& label, const std::string& text) { label.SetText(text); });
}

} // namespace zt
