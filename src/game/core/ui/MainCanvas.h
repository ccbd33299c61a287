#pragma once

#include "game/core/Singleton.h"

namespace zt {

class Canvas;

// Owns the interface's canvases, and hands them to the services that draw on them.
class MainCanvas : public Singleton<MainCanvas> {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> InstantiateInSafeArea(const Prefab& prefab) { return prefab.Instantiate(&*_safeAreaTransform); }

private:
    void Start() override;

    Ref<GameObject> _hud;
    Ref<Canvas> _vfxCanvas;
    Ref<Canvas> _mapCanvas;
    Ref<GameObject> _safeAreaTransform;
};

} // namespace zt
