#pragma once

#include "game/economy/Boost.h"
#include "game/economy/ZTResourceSpawnerBase.h"

namespace zt {

class AnimationSequencer;
class CollisionTriggerHelper;
class FactoryManager;
class Invention;
class LocationAsset;
struct Collision;
struct ResourceSpawnerUpdateData;
struct UpgradeClaimedEventArgs;

// The conveyor of one product. It makes the products while the scene is loaded, sells manual spawns, and carries
// what comes out to the destroyer. In the Christmas location it is only a picture of what the town produces.
class InventionsSpawner : public ZTResourceSpawnerBase {
public:
    void Describe(Fields& fields) override;

    // Products per second.
    float GetSpawnRate() const;
    // Adds one product to the location, and drops it.
    void SpawnResource();
    // These two only drop an object.
    void Spawn();
    void ManualSpawn();
    std::vector<Ref<Invention>> GetClaimedProducts(const LocationAsset* location) const;

private:
    void OnEnable() override;
    void LateUpdate() override;
    Task<> Bind();
    void SpawnChristmasProducts();
    void Shake(float rate);
    void UpdateButton();
    void UpdateProgress();
    void OnSpawnClicked();
    void OnSpawnerChanged(const ResourceSpawnerUpdateData& update);
    void OnBeltContact(const Collision& collision);
    void OnUpgradeClaimed(const UpgradeClaimedEventArgs& args);
    void ResetClaimedProducts();

    Ref<GameObject> _spawnPoint;
    Prefab _inventionObjectPrefab;
    Vec2 _conveyorForce;
    int _sortingOrder = 0;
    Ref<CollisionTriggerHelper> _conveyorCollisionHelper;
    Ref<CollisionTriggerHelper> _destroyerCollisionHelper;
    std::vector<Ref<ZTTag>> _tags;
    BoostAttribute _boostAttribute = BoostAttribute::None;
    Ref<Button> _spawnButton;
    Ref<Label> _spawnCostLabel;
    Ref<FilledGraphic> _spawnTierProgressImage;
    Ref<AnimationSequencer> _spawnProgressAnimator;
    Ref<AnimationSequencer> _tierUpgradeAnimator;
    Ref<AnimationSequencer> _chuteAnimation;
    Ref<Label> _manualSpawnMultiplierLabel;
    Ref<GameObject> _shakeTarget;
    Ref<FilledGraphic> _spawnProgressImage;
    Prefab _spawnedItemPrefab;

    Vec2 _shakeOriginPosition;
    bool _isManualSpawnFrame = false;
    float _manualShakeBoostTimer = 0;
    std::vector<Ref<Invention>> _xmasClaimedProducts;
    // Both in the engine's unscaled time, which no change of the wall clock can turn back.
    OrderedMap<const Invention*, double> _spawnTimeByProduct;
    double _lastResourceSpawnTime = 0;
    Ref<FactoryManager> _factoryManager;
};

} // namespace zt
