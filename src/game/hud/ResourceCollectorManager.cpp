/*
 * Makes icons fly from an object in the scene to the collector that stands for the reward. Each
 * public request builds an Effect and starts PlayWhenReady, which waits for BuildEmitters to
 * finish. Play then takes an idle emitter from a fixed pool, aims it at the target from FindTarget
 * and sets it off with its sound. Collectors register themselves by reward or by resource, with
 * one default for everything else.
 */
#include "game/hud/ResourceCollectorManager.h"

#include "engine/ui/Raycast.h"
#include "engine/ui/UIParticles.h"
#include "game/core/RewardType.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/ZTResourceTypes.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/AudioManager.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/world/InteractionController.h"

namespace zt {

// One request, complete enough to be held until the emitters are ready.
struct ResourceCollectorManager::Effect {
    BigDouble amount;
    Sprite sprite;
    // The target's key: the resource if there is one, else the kind of reward.
    RewardType rewardType = RewardType::NA;
    std::optional<ZTResourceTypes> resourceType{};
    // Empty means silent. It is kept apart from rewardType because resources and items borrow the
    // sound of money.
    std::optional<RewardType> sound{};
};

namespace {

// A burst of many thousands of icons would stall the frames that it plays in.
constexpr int MAX_BURST = 200;

std::optional<RewardType> SoundOf(RewardType type, bool playSound) {
    return playSound ? std::optional(type) : std::nullopt;
}

Vec2 ScreenPositionOf(const GameObject& object) { return LocalToScreen(object).offset; }

// Cash and research stream, the longer and denser the more they add to the player's money. The rest come in a burst.
void SetEmission(UIParticles& emitter, RewardType type, BigDouble amount) {
    if (type == RewardType::Money || type == RewardType::Vials) {
        // The share compares the amount with the cash the player has now. An amount of 25 against
        // 100 gives 0.25, thus 0.4 seconds at 57.5 icons a second; the clamp limits both to 1
        // second and 200.
        float share = Clamp01((amount / GameManager::Instance()->GetResourceAmount(ZTResourceTypes::Cash)).ToFloat());
        emitter.duration = 0.2f + 0.8f * share;
        emitter.rate = 10 + 190 * share;
        return;
    }
    // Multipliers are small fractions, so they are shown in hundredths: 0.25 becomes 25 icons.
    if (type == RewardType::PrestigeMultiplier) amount *= 100;
    emitter.duration = 1;
    // With the rate at 0 the burst is the only source of icons. An amount of 5000 is cut to 200.
    emitter.rate = 0;
    emitter.AddBurst(0, std::min(ToInt(amount.ToDouble()), MAX_BURST));
}

} // namespace

void ResourceCollectorManager::Describe(Fields& fields) { FIELDS(_emitterPrefab, _emittersCount, _debugPosition); }

void ResourceCollectorManager::Construct(Canvas* canvas) { StartRoutine(BuildEmitters(canvas)); }

Task<> ResourceCollectorManager::BuildEmitters(Ref<Canvas> canvas) {
    // The pool never grows after this, so _emittersCount is also the limit on effects that can be
    // emitting at once.
    for (int i = 0; i < _emittersCount; ++i) {
        Ref<UIParticles> emitter = _emitterPrefab.Instantiate<UIParticles>(&canvas->GetObject());
        emitter->GetObject().SetName("--emitter-" + std::to_string(i));
        _emitters.push_back(emitter);
    }
    // Its camera projects the spawners of the world.
    co_await InteractionController::Instance()->IsInitializationComplete;
    // Requests that came in earlier are waiting on this and continue from here.
    _isInitializationComplete.SetResult(true);
}

void ResourceCollectorManager::SetResourceTarget(RewardType type, IResourceCollector* collector) {
    if (type == RewardType::NA) return SetDefaultResourceTarget(collector);
    Ref<IResourceCollector>& target = _resourceTargetByType[type];
    // The first collector keeps the place and a second is only logged. To replace one, remove it
    // before registering the other.
    if (target) return Log::Info(Format("Resource collector of type {0} already exists.", type));
    target = collector;
}

void ResourceCollectorManager::SetResourceTarget(ZTResourceTypes type, IResourceCollector* collector) {
    Ref<IResourceCollector>& target = _resourceTargetByResource[type];
    if (target) return Log::Info(Format("Resource collector of resource {0} already exists", type));
    target = collector;
}

void ResourceCollectorManager::RemoveSourceTarget(RewardType type, IResourceCollector*) {
    _resourceTargetByType.erase(type);
}

void ResourceCollectorManager::RemoveeSourceTarget(ZTResourceTypes type) { _resourceTargetByResource.erase(type); }

Ref<IResourceCollector> ResourceCollectorManager::FindTarget(const Effect& effect) const {
    // A resource is looked up in its own map and never by reward type. Both ways end at the
    // default, which may itself be missing.
    Ref<IResourceCollector> target = effect.resourceType ? _resourceTargetByResource.GetOr(*effect.resourceType)
                                                         : _resourceTargetByType.GetOr(effect.rewardType);
    return target ? target : _defaultResourceTarget;
}

ResourceCollectorManager::Effect ResourceCollectorManager::RewardEffect(RewardType type, BigDouble amount,
                                                                        bool playSound) {
    const RewardUISettings* look = UIManager::Instance()->GetUISettings()->GetRewardUIsettings(type);
    // A reward without settings still gets an effect, with an empty sprite.
    return {.amount = amount,
            .sprite = look ? look->Sprite : Sprite(),
            .rewardType = type,
            .sound = SoundOf(type, playSound)};
}

void ResourceCollectorManager::CollectResource(GameObject* spawner, RewardType type, BigDouble amount, bool playSound) {
    StartRoutine(PlayWhenReady(spawner, RewardEffect(type, amount, playSound)));
}

void ResourceCollectorManager::CollectResource(GameObject* spawner, const ZTResource* resource, BigDouble amount,
                                               bool playSound) {
    // rewardType keeps its NA here, as the resource type is the key to the target.
    StartRoutine(PlayWhenReady(spawner, {.amount = amount,
                                         .sprite = resource->Icon,
                                         .resourceType = resource->ResourceType,
                                         .sound = SoundOf(RewardType::Money, playSound)}));
}

void ResourceCollectorManager::CollectItem(GameObject* spawner, const InventoryItemPrototype* item, int amount,
                                           bool playSound) {
    // The target is that of inventory items, while the sound is that of money.
    StartRoutine(PlayWhenReady(spawner, {.amount = amount,
                                         .sprite = item->Icon,
                                         .rewardType = RewardType::InventoryItem,
                                         .sound = SoundOf(RewardType::Money, playSound)}));
}

// This goes straight to Play without the wait; before the pool is built it finds no idle emitter
// and does nothing.
void ResourceCollectorManager::TestParticle() { Play(_debugPosition, RewardEffect(RewardType::Money, 100000, true)); }

Task<> ResourceCollectorManager::PlayWhenReady(Ref<GameObject> spawner, Effect effect) {
    co_await _isInitializationComplete;
    // The spawner may have gone during the wait, and then the effect is dropped. Its position is
    // read only now, so the icons start from where it currently is.
    if (spawner) Play(ScreenPositionOf(*spawner), effect);
}

void ResourceCollectorManager::Play(Vec2 start, const Effect& effect) {
    auto* idle = FindIf(_emitters, [](const UIParticles* emitter) { return emitter && !emitter->IsEmitting(); });
    Ref<IResourceCollector> target = FindTarget(effect);
    // When all emitters are busy the effect is skipped, not queued, and neither the sound nor the
    // collector's notice follows.
    if (!(effect.amount > 0) || !idle || !target) return;

    UIParticles& emitter = **idle;
    emitter.Clear();
    // The emitter may have served another effect. A burst left over from that would go off along
    // with the new one.
    emitter.ClearBursts();
    emitter.SetSprite(effect.sprite);
    emitter.GetObject().SetPosition(start);
    emitter.attractor = target->Destination();
    // Duration, rate and bursts have to be in place before Play starts the emitter.
    SetEmission(emitter, effect.rewardType, effect.amount);

    if (effect.sound) AudioManager::Instance()->PlayAudioClipByRewardType(*effect.sound);
    emitter.Play();
    target->OnResourceCollection();
}

} // namespace zt
