#pragma once

#include "game/core/Singleton.h"

namespace zt {

// Carries the picture that is being dragged, above every menu.
class DragAndDropCanvas : public Singleton<DragAndDropCanvas> {
public:
    void Describe(Fields& fields) override { FIELDS(_canvas); }

    void AddToCanvas(GameObject& rectTransform) { rectTransform.SetParent(&_canvas->GetObject(), true); }

private:
    Ref<Canvas> _canvas;
};

} // namespace zt
