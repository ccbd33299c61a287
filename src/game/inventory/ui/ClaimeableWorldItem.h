#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

class Animator;
class Interactable;
class InventoryItemPrototype;
class PolygonCollider;
class RigidBody;
class SpriteRenderer;

// A dropped item that rides the belt. A touch puts it in the inventory; untouched, it is lost at the belt's end.
class ClaimeableWorldItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const InventoryItemPrototype* itemProrotype);
    void SetSortingOrder(int order);
    Task<> StartCollectionAnimationAsync();

private:
    void LateUpdate() override;
    void OnTouched();

    Ref<RigidBody> _rigidBody;
    Ref<PolygonCollider> _polygonCollider;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Interactable> _interactable;
    float _collectionXMagnitute = 0;
    float _collectionYagnitute = 0;
    float _collectionTorqueMagnitude = 0;
    float _scaleMagnitude = 1;
    float _scaleDuration = 1;
    Ease _scaleEase = Ease::OutQuad;
    Ref<Animator> _guideArrowAnimator;

    const InventoryItemPrototype* _inventoryItemPrototype = nullptr;
    Tween _glowTween;
    bool _collected = false;
};

} // namespace zt
