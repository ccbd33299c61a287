/*
 * Runs a machine that drops products onto a belt. Bind waits for the active location, takes its
 * FactoryManager and makes the subscriptions; LateUpdate does nothing until then. After that an
 * ordinary location fills one progress bar and makes a product when it is full, while the
 * Christmas location keeps a drop time for each claimed product. Clicks go through FactoryManager
 * and add products of their own. All products come out through Spawn, while spawner updates bring
 * item drops and refresh the cost and the tier.
 */
#include "game/inventory/ui/InventionsSpawner.h"

#include "engine/physics/Noise.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationSequencer.h"
#include "game/city/ConsumerManager.h"
#include "game/core/CollisionTriggerHelper.h"
#include "game/core/ZTTag.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/AudioManager.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/FactoryManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ui/ClaimeableWorldItem.h"
#include "game/plant/PowerPlant.h"

namespace zt {

namespace {

// Length of the kick after a manual spawn. Shake multiplies the remaining time by 20, so this also
// sets the starting strength, 0.3 * 20 = 6.
constexpr float MANUAL_SHAKE_SECONDS = 0.3f;
constexpr int PRODUCTS_PER_BELT_SPEED = 10;

// Subtracted as doubles and only then narrowed, so short intervals stay precise after a long
// session.
float SecondsSince(double time) { return static_cast<float>(Time::UnscaledElapsed() - time); }

} // namespace

void InventionsSpawner::Describe(Fields& fields) {
    ZTResourceSpawnerBase::Describe(fields);
    FIELDS(_spawnPoint, _inventionObjectPrefab, _conveyorForce, _sortingOrder, _conveyorCollisionHelper,
           _destroyerCollisionHelper, _tags, _boostAttribute, _spawnButton, _spawnCostLabel, _spawnTierProgressImage,
           _spawnProgressAnimator, _tierUpgradeAnimator, _chuteAnimation, _manualSpawnMultiplierLabel, _shakeTarget,
           _spawnProgressImage, _spawnedItemPrefab);
}

void InventionsSpawner::OnEnable() {
    ZTResourceSpawnerBase::OnEnable();
    // Bound once: shown again mid-shake, the machine must not take where it stands for its rest position.
    if (HasStarted()) return;
    _shakeOriginPosition = _shakeTarget->LocalPosition();
    _lastResourceSpawnTime = Time::UnscaledElapsed();
    StartRoutine(Bind());
}

Task<> InventionsSpawner::Bind() {
    _activeLocation = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _factoryManager = _activeLocation->GetSaveable<FactoryManager>();
    if (!_factoryManager) throw Error(ErrorKind::InvalidOperation, "FactoryManager missing for active location");
    _factoryManager->SubscribeToSpawner(ResourceToSpawn(), this, &InventionsSpawner::OnSpawnerChanged);
    ResetClaimedProducts();

    if (_conveyorCollisionHelper)
        _conveyorCollisionHelper->Collision2D.Subscribe(this, &InventionsSpawner::OnBeltContact);
    _destroyerCollisionHelper->TriggerEnter2D.Subscribe(this,
                                                        [](Collider* entered) { entered->GetObject().Destroy(); });
    InventionsManager::Instance()->UpgradeClaimed.Subscribe(this, &InventionsSpawner::OnUpgradeClaimed);
    InventionsManager::Instance()->ResetCompleted.Subscribe(this, &InventionsSpawner::ResetClaimedProducts);
    GameManager::Instance()->ResourceChanged.Subscribe(this, &InventionsSpawner::UpdateButton);
    _spawnButton->Clicked.Subscribe(this, &InventionsSpawner::OnSpawnClicked);
    UpdateProgress();
    UpdateButton();
}

float InventionsSpawner::GetSpawnRate() const { return _factoryManager->GetProductSpawnRate(ResourceToSpawn()); }

void InventionsSpawner::LateUpdate() {
    if (!_factoryManager || !_activeLocation || !_activeLocation->IsBound()) return;
    if (_activeLocation->ID() == CHRISTMAS_LOCATION_ID) return SpawnChristmasProducts();
    const float rate = GetSpawnRate();
    // At 0.5 products a second the bar is half full after one second and full after two. A rate of
    // 0 never fills it.
    const float fill = Clamp01(rate * SecondsSince(_lastResourceSpawnTime));
    _spawnProgressImage->SetFillAmount(fill);
    if (fill >= 1) SpawnResource();
    Shake(rate);
    SetSpawnRate(rate);
}

void InventionsSpawner::SpawnChristmasProducts() {
    const float powerRatio = Clamp01(_activeLocation->GetPowerRatio(true));
    const BoostSummary items =
        InventoryManager::Instance()->GetLocationBoostSummary(_activeLocation->ID(), _boostAttribute);
    const BoostSummary town =
        _activeLocation->PowerPlant->ConsumerManager->GetConsumerBoostByAttribute(_boostAttribute);
    float total = 0;
    for (const Invention* product : _xmasClaimedProducts) {
        const float reward = product->GetReward(_activeLocation->LocationAsset).ToFloat();
        // Without boosts, full power and a reward of 50 give 0.5 drops a second, one every two
        // seconds.
        const float rate = town.ApplyBoost(items.ApplyBoost(powerRatio * reward * 0.01f)).ToFloat();
        total += rate;
        const double* lastDrop = _spawnTimeByProduct.Find(product);
        // A product without a drop time falls at once, whatever its rate. An infinite or NaN rate
        // gets no second drop until the times are cleared; unchecked, an infinite one would drop
        // again on every frame.
        if (lastDrop && !(std::isfinite(rate) && SecondsSince(*lastDrop) * rate >= 1)) continue;
        // Unlike SpawnResource, this path adds nothing to the location's resource.
        Spawn();
        _spawnTimeByProduct[product] = Time::UnscaledElapsed();
    }
    SetSpawnRate(total);
}

void InventionsSpawner::SpawnResource() {
    // Credited as the product drops, not when it meets the destroyer, whose handler just destroys
    // it.
    _activeLocation->ChangeResource(ResourceToSpawn(), 1);
    _lastResourceSpawnTime = Time::UnscaledElapsed();
    Spawn();
}

void InventionsSpawner::Spawn() {
    _inventionObjectPrefab.Instantiate<SpriteRenderer>(_spawnPoint)->order = _sortingOrder;
    _chuteAnimation->Play();
}

void InventionsSpawner::ManualSpawn() {
    Spawn();
    // Left for the next Shake, so several products from one click give a single kick.
    _isManualSpawnFrame = true;
}

void InventionsSpawner::Shake(float rate) {
    if (rate <= 0 && _manualShakeBoostTimer == 0 && !_isManualSpawnFrame)
        return _shakeTarget->SetLocalPosition(_shakeOriginPosition);
    const bool isBoosted = _manualShakeBoostTimer != 0;
    // A rate of 5 gives an intensity of 0.5, a noise speed of 7.55 and a span of 0.06, so the
    // machine sways at most about 0.048 sideways and 0.0045 up or down. From a rate of 10 on
    // nothing grows further.
    const float intensity = Clamp01(rate / 10);
    const float phase = (isBoosted ? 5 : 0.1f + 14.9f * intensity) * static_cast<float>(Time::Elapsed());
    const float span = 2 * (isBoosted ? 0.01f : 0.01f + 0.04f * intensity);
    Vec2 offset{span * 1.6f * (PerlinNoise(phase, 0) - 0.5f), span * 0.15f * (PerlinNoise(0, phase) - 0.5f)};

    // isBoosted was read before this, so the first frame of a kick from rest keeps the ordinary
    // speed and span and is only scaled up; the later frames use the boosted ones.
    if (std::exchange(_isManualSpawnFrame, false)) _manualShakeBoostTimer = MANUAL_SHAKE_SECONDS;
    if (_manualShakeBoostTimer > 0) {
        offset = offset * (20 * _manualShakeBoostTimer);
        // Held at exactly 0, because the tests above compare with 0 and a negative rest would
        // leave the shake boosted until the next kick.
        _manualShakeBoostTimer = std::max(0.f, _manualShakeBoostTimer - Time::Delta());
    }
    _shakeTarget->SetLocalPosition(_shakeOriginPosition + offset);
}

void InventionsSpawner::UpdateButton() {
    const BigDouble cost = _factoryManager->GetSpawnCost(ResourceToSpawn());
    _spawnButton->SetInteractable(GameManager::Instance()->IsPurchasePossible(RequirementType::Coin, cost));
    _spawnCostLabel->SetText(TMPTags::GetCostString(cost, RequirementType::Coin));
}

void InventionsSpawner::UpdateProgress() {
    _spawnTierProgressImage->SetFillAmount(_factoryManager->GetSpawnerProgressToNextTier(ResourceToSpawn()));
    const std::string multiplier = ToText(_factoryManager->GetSpawnerTier(ResourceToSpawn()) + 1, "F0") + "x";
    // The label itself remembers the last tier shown, so the upgrade animation plays only when the
    // multiplier changes, such as from 1x to 2x.
    if (multiplier == _manualSpawnMultiplierLabel->Text()) return;
    _manualSpawnMultiplierLabel->SetText(multiplier);
    _tierUpgradeAnimator->Play();
}

void InventionsSpawner::OnSpawnClicked() {
    const int made = _factoryManager->AttemptManualSpawn(ResourceToSpawn());
    if (made <= 0) return;
    // Three made means three objects but one animation and one sound.
    for (int i = 0; i < made; ++i) ManualSpawn();
    _spawnProgressAnimator->Play();
    AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::Eject);
}

void InventionsSpawner::OnSpawnerChanged(const ResourceSpawnerUpdateData& update) {
    for (const auto& [uid, count] : update.ItemsSpawnedData.ItemsSpawnedDictionary) {
        for (int i = 0; i < count; ++i) {
            Ref<ClaimeableWorldItem> drop = _spawnedItemPrefab.Instantiate<ClaimeableWorldItem>(_spawnPoint);
            drop->Initialize(InventoryManager::Instance()->GetItemPrototypeByID(uid));
            // One above the products, which the same spawn drops after it and which would hide it.
            drop->SetSortingOrder(_sortingOrder + 1);
        }
    }
    UpdateButton();
    UpdateProgress();
}

void InventionsSpawner::OnBeltContact(const Collision& collision) {
    // Whole division: up to 9 claimed products push with the plain force, 10 to 19 with twice
    // that, and 25 with three times.
    const int speed = static_cast<int>(_xmasClaimedProducts.size()) / PRODUCTS_PER_BELT_SPEED + 1;
    if (collision.rigidBody) collision.rigidBody->AddForce(_conveyorForce * static_cast<float>(speed));
}

std::vector<Ref<Invention>> InventionsSpawner::GetClaimedProducts(const LocationAsset* location) const {
    return InventionsManager::Instance()->GetClaimedProducts(location, _tags);
}

void InventionsSpawner::OnUpgradeClaimed(const UpgradeClaimedEventArgs& args) {
    // Other kinds of upgrade turn to null in the cast. A product listed twice would count twice in
    // the total rate and in the belt speed.
    Ref<Invention> product = args.Upgrade.As<Invention>();
    if (!product || product->GetInventionType() != InventionType::Products || Contains(_xmasClaimedProducts, product))
        return;
    // Without tags of its own the machine accepts every product.
    if (_tags.empty() || ZTTagExtensions::Overlaps(_tags, product->Tags())) _xmasClaimedProducts.push_back(product);
}

void InventionsSpawner::ResetClaimedProducts() {
    _xmasClaimedProducts = GetClaimedProducts(_activeLocation->LocationAsset);
    // With the times gone, each product on the new list drops at once when SpawnChristmasProducts
    // next runs.
    _spawnTimeByProduct.clear();
}

} // namespace zt
