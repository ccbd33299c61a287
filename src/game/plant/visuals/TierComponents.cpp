/*
 * Changes sprites and an animator flag to match a tier passed to OnTier. Awake must run before
 * OnTier in the decoration and the broken part, as it finds what they change.
 */
#include "game/plant/visuals/TierComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"

namespace zt {

void DecorationComponent::Describe(Fields& fields) {
    FIELDS(_activationTier, _spriteRenderer, _replaceSprite, _activatedSprite);
}

void DecorationComponent::Awake() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
    // Hidden until the first OnTier decides.
    _spriteRenderer->SetEnabled(false);
    _baseSprite = _spriteRenderer->sprite;
}

void DecorationComponent::OnTier(int tier) {
    bool isActivated = tier >= _activationTier;
    // A replacing decoration is visible at any tier and swaps its picture; the other kind appears
    // at its tier.
    _spriteRenderer->SetEnabled(isActivated || _replaceSprite);
    if (_replaceSprite) _spriteRenderer->sprite = isActivated ? _activatedSprite : _baseSprite;
}

void TierSprites::OnTier(int tier) {
    // Tiers past the end keep the last sprite: with 3 sprites, tier 5 uses index 2.
    GetComponent<SpriteRenderer>()->sprite =
        At(_spritesByTier, std::min(tier, static_cast<int>(_spritesByTier.size()) - 1));
}

void BrokenComponent::Awake() { m_animator = GetComponent<Animator>(); }

void BrokenComponent::OnTier(int tier) { m_animator->SetBool("ShouldHide", tier >= _triggerTier); }

} // namespace zt
