#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasState.h"
#include "engine/ui/PointerHandlers.h"

namespace zt {

// A widget that the player operates, unless it is not interactable.
class Control : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, and not inside a canvas group that is not.
    bool AcceptsInput() const;

private:
    bool _interactable = true;
};

} // namespace zt
