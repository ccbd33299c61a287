#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace zt {

class Animator;
class SpriteRenderer;

// A part of a turbine's picture that changes with its tier.
class ITierComponent {
public:
    virtual ~ITierComponent() = default;
    virtual void OnTier(int tier) = 0;
};

// Appears from a tier on, or changes its picture there.
class DecorationComponent : public Component, public ITierComponent {
public:
    void Describe(Fields& fields) override;
    void OnTier(int tier) override;

private:
    void Awake() override;

    int _activationTier = 0;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _replaceSprite = false;
    Sprite _activatedSprite;
    Sprite _baseSprite;
};

// Gives its object's renderer a picture for each tier; the last serves all above.
class TierSprites : public Component, public ITierComponent {
public:
    void Describe(Fields& fields) override { FIELDS(_spritesByTier); }
    void OnTier(int tier) override;

private:
    std::vector<Sprite> _spritesByTier;
};

// Wear and tear that goes away from a tier on.
class BrokenComponent : public Component, public ITierComponent {
public:
    void Describe(Fields& fields) override { FIELDS(_triggerTier); }
    void OnTier(int tier) override;

private:
    void Awake() override;

    int _triggerTier = 0;
    Ref<Animator> m_animator;
};

} // namespace zt
