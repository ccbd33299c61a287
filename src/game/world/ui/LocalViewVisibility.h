#pragma once

#include "engine/Prelude.h"
#include "game/world/LocalView.h"

namespace zt {

// Shows a part of the HUD in one local view only, so that the plant's widgets don't cover the laboratory's boards.
class LocalViewVisibility : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> Initialize();
    void UpdateVisibility(LocalView view);

    LocalView _view = LocalView::Plant;
    Ref<CanvasGroup> _group;
};

} // namespace zt
