/*
 * Shows a dropped item in the world and hands it to the inventory on the first touch. Initialize
 * sets up the object from the item's definition and subscribes to the touch, so it has to run
 * before a touch can count. OnTouched creates the item at once; the routine that follows only
 * animates the object and then destroys it.
 */
#include "game/inventory/ui/ClaimeableWorldItem.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/inventory/InventoryItem.h"
#include "game/world/Interactable.h"

namespace zt {

namespace {

constexpr Vec2 ARROW_OFFSET{-0.17f, -0.375f};
constexpr double SECONDS_AFTER_CLAIM = 3;

} // namespace

void ClaimeableWorldItem::Describe(Fields& fields) {
    FIELDS(_rigidBody, _polygonCollider, _spriteRenderer, _interactable, _collectionXMagnitute, _collectionYagnitute,
           _collectionTorqueMagnitude, _scaleMagnitude, _scaleDuration, _scaleEase, _guideArrowAnimator);
}

void ClaimeableWorldItem::Initialize(const InventoryItemPrototype* itemProrotype) {
    _inventoryItemPrototype = itemProrotype;
    _spriteRenderer->sprite = itemProrotype->Icon;
    _polygonCollider->SetPathFromSprite(itemProrotype->Icon);
    _polygonCollider->SetTrigger(false);
    _interactable->OnTouchPhaseBegin.Subscribe(this, &ClaimeableWorldItem::OnTouched);
    // The glow swings between 0 and 0.8, one second each way, until the claim kills it.
    _glowTween = Tweens::MaterialFloat(_spriteRenderer, "_Glow", 0.8f, 1)
                     .From(0.f)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    _guideArrowAnimator->SetBool("GuideActive", true);
}

void ClaimeableWorldItem::SetSortingOrder(int order) { _spriteRenderer->order = order; }

// The arrow follows the item without tumbling with it.
void ClaimeableWorldItem::LateUpdate() {
    GameObject& arrow = _guideArrowAnimator->GetObject();
    arrow.SetPosition(_polygonCollider->GetObject().Position() + ARROW_OFFSET);
    arrow.SetRotation(-GetObject().Rotation());
}

void ClaimeableWorldItem::OnTouched() {
    // The object stays around for seconds after the claim, so the flag keeps a second touch from
    // creating the item again.
    if (std::exchange(_collected, true)) return;
    InventoryItem::CreateItem(_inventoryItemPrototype);
    StartRoutine(StartCollectionAnimationAsync());
}

Task<> ClaimeableWorldItem::StartCollectionAnimationAsync() {
    _guideArrowAnimator->SetBool("GuideActive", false);
    // The endless tween has to stop first, or it and the fade below would both write _Glow.
    _glowTween.Kill();
    Tweens::MaterialFloat(_spriteRenderer, "_Glow", 0, 0.5f).SetEase(Ease::OutSine);
    _spriteRenderer->sortingLayer = SortingLayer::UI;
    _polygonCollider->SetEnabled(false);

    // The old motion is dropped so that the toss does not depend on it. The sideways push and the
    // spin can go either way, while the vertical push is fixed.
    _rigidBody->velocity = {};
    _rigidBody->AddImpulse({Chance().Range(-_collectionXMagnitute, _collectionXMagnitute), _collectionYagnitute});
    _rigidBody->AddAngularImpulse(Chance().Range(-_collectionTorqueMagnitude, _collectionTorqueMagnitude));
    _rigidBody->SetMass(1);
    Tweens::Scale(this, _scaleMagnitude, _scaleDuration).SetEase(_scaleEase);

    // Unscaled time, so the object also goes away while the game's time is slowed or stopped.
    co_await UnscaledSeconds(SECONDS_AFTER_CLAIM);
    GetObject().Destroy();
}

} // namespace zt
