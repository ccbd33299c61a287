#pragma once

#include "game/core/Singleton.h"
#include "game/hud/IResourceCollector.h"

namespace zt {

class Camera;
class InventoryItemPrototype;
class UIParticles;
class ZTResource;
enum class RewardType;
enum class ZTResourceTypes;

// Flies the icons of a reward from where it was earned to the field that holds it. It is only a picture: the caller
// grants the amount.
class ResourceCollectorManager : public Singleton<ResourceCollectorManager> {
public:
    void Describe(Fields& fields) override;

    void Construct(Canvas* canvas);

    // The first living target of a kind stays. RewardType::NA replaces the default target.
    void SetResourceTarget(RewardType type, IResourceCollector* collector);
    void SetResourceTarget(ZTResourceTypes type, IResourceCollector* collector);
    void SetDefaultResourceTarget(IResourceCollector* collector) { _defaultResourceTarget = collector; }
    // Whichever collector holds the kind.
    void RemoveSourceTarget(RewardType type, IResourceCollector* collector);
    void RemoveeSourceTarget(ZTResourceTypes type);

    // The spawner is on a canvas or in the world. Nothing shows while every emitter is busy.
    void CollectResource(GameObject* spawner, RewardType type, BigDouble amount, bool playSound = true);
    void CollectResource(GameObject* spawner, const ZTResource* resource, BigDouble amount, bool playSound = true);
    void CollectItem(GameObject* spawner, const InventoryItemPrototype* item, int amount, bool playSound = true);
    void TestParticle();

private:
    struct Effect;

    Task<> BuildEmitters(Ref<Canvas> canvas);
    Task<> PlayWhenReady(Ref<GameObject> spawner, Effect effect);
    void Play(Vec2 start, const Effect& effect);
    static Effect RewardEffect(RewardType type, BigDouble amount, bool playSound);
    Ref<IResourceCollector> FindTarget(const Effect& effect) const;

    Prefab _emitterPrefab;
    int _emittersCount = 3;
    Vec2 _debugPosition;

    std::vector<Ref<UIParticles>> _emitters;
    OrderedMap<RewardType, Ref<IResourceCollector>> _resourceTargetByType;
    OrderedMap<ZTResourceTypes, Ref<IResourceCollector>> _resourceTargetByResource;
    Ref<IResourceCollector> _defaultResourceTarget;
    Completion<bool> _isInitializationComplete;
};

} // namespace zt
