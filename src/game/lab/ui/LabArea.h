#pragma once

#include "engine/Prelude.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/core/MenuType.h"

namespace zt {

class IUpgrade;
class ParticleSystem;
class SpriteRenderer;
class ZTTag;

// A piece of the laboratory that opens one menu, and lights up when that menu is unlocked.
class LabArea : public Component {
public:
    void Describe(Fields& fields) override;

    void Load();
    void OnClick();
    bool IsUnlocked() const;

private:
    void Start() override;
    Task<> Subscribe();
    Task<> SetMaterialOnceActive();
    void SetMaterial();
    void OnProductsResearchClaimed(IUpgrade* upgrade);
    void OnUnlock();
    void OnShowMe();

    MenuType _menuType = MenuType::Undefined;
    Ref<SpriteRenderer> m_spriteRenderer;
    Material m_enabledMaterial;
    Material m_disabledMaterial;
    Ref<ParticleSystem> m_unlockParticles;
    // The menu lists the inventions that carry one of them.
    std::vector<Ref<ZTTag>> _tags;
    Tween _showMeSequence;
};

} // namespace zt
