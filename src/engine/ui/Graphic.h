#pragma once

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasState.h"

namespace zt {

// Something that a canvas draws, in its object's rectangle.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A raycast target stops taps, and passes them to the nearest handler at or above its object.
    bool IsRaycastTarget() const { return _raycastTarget.value_or(IsBackdrop()); }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Colours go through `state.Shade`.
    virtual void Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) = 0;

protected:
    // Backdrops are raycast targets unless told otherwise.
    virtual bool IsBackdrop() const { return false; }

private:
    Color _color;
    std::optional<bool> _raycastTarget;
};

// What pictures and panels share: a partial fill and effect parameters.
class FilledGraphic : public Graphic {
public:
    void Describe(Fields& fields) override;

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    // Kept within 0 to 1; NaN gives 0.
    void SetFillAmount(float amount);
    Material& GetMaterial() { return _material; }

protected:
    // From the left, where no method is set.
    Fill CurrentFill() const;

private:
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    Material _material;
};

} // namespace zt
