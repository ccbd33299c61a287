#pragma once

#include "game/core/Observable.h"
#include "game/core/VariableChangedEventArgs.h"
#include "game/economy/EarningsWrapper.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/PowerBreakdown.h"
#include "game/economy/RequirementType.h"

namespace zt {

class ConsumerManager;
class FactoryManager;
class ISaveable;
class IUpgrade;
class IZTResourceSpawner;
class Invention;
class Lab;
class LocationAsset;
class PowerPlant;
class ShopSettings;
enum class BoostAttribute;
struct LocationSavedProperties;

// The economy of one location. It outlives its scene: only the active location has a plant and a laboratory, and earns.
class Location : public Object {
public:
    explicit Location(zt::LocationAsset* asset, std::shared_ptr<LocationSavedProperties> loadedProperties = nullptr);
    Location(const Location&) = delete;
    ~Location() override;

    int ID() const;
    // Binds the location to its loaded scene, until Dispose.
    void SetBehaviours(zt::PowerPlant* powerPlant);
    void Dispose();
    bool IsBound() const { return _isBound; }

    // Fills the record and dates it now; an unbound location gives its record as it was left.
    std::shared_ptr<LocationSavedProperties> GetSavedProperties();
    DateTime LastSaveTime() const;
    // The injected service of exactly that type, or none.
    ISaveable* GetSaveable(const std::type_info& type) const;
    template <class T>
    T* GetSaveable() const {
        return dynamic_cast<T*>(GetSaveable(typeid(T)));
    }
    void RegisterResourceSpawner(IZTResourceSpawner* spawner);
    void UnregisterResourceSpawner(IZTResourceSpawner* spawner);
    std::vector<Ref<IZTResourceSpawner>> GetAllResourceSpawners() const;
    // The first shop that has a view of its own, or none.
    static Ref<ShopSettings> GetLocationShop(const zt::LocationAsset* locationAsset);

    // Balances
    BigDouble GetCurrentMoney() const { return m_currentMoney; }
    // Earns unclaimed prestige points too, whatever the sign.
    void IncreaseMoney(BigDouble amount);
    void ResetMoney() { LoadMoney(0); }
    void LoadMoney(BigDouble amount);
    BigDouble ResearchPoints() const { return m_researchPoints; }
    void IncreaseResearchPoints(BigDouble amount);
    void ResetResearchPoints() { LoadResearchCurrency(0); }
    void LoadResearchCurrency(BigDouble amount);
    void ChangeResource(ZTResourceTypes type, BigDouble amount);
    // Of a resource other than cash, research and the global currencies.
    BigDouble GetZTResource(ZTResourceTypes type) const;
    // Of any resource.
    BigDouble GetBalance(ZTResourceTypes type) const;
    void ResetZTResources();
    BigDouble GetPrestigeRatio() const;
    // NA for a value without a resource.
    static ZTResourceTypes ConsumerRewardToResourceType(ConsumerRewardType value);
    static ZTResourceTypes BoostToResourceType(BoostAttribute value);

    // Purchases. GameManager's also announce the change.
    bool MakePurchase(BigDouble purchaseCost);
    bool IsPurchasePossible(BigDouble purchaseCost) const;
    bool AttemptPurchaseResearch(BigDouble cost);
    bool IsVialsPurchasePossible(BigDouble cost) const;
    bool AttemptPurchaseLocalCurrencyPurchase(RequirementType costType, BigDouble cost);
    bool AttemptPurchaseLocalResourcePurchase(ZTResourceTypes resourceType, BigDouble cost);
    // For coins and vials only.
    bool IsPurchasePossible(RequirementType costType, BigDouble cost) const;

    // Prestige
    void Prestige(bool isDouble);
    BigDouble GetReversePrestigeCost(int additionalResets = 0, int additionalDiscounts = 0) const;

    // Earnings. For a span of several ticks, the power is that of the whole span.
    EarningsWrapper GetEarningsPerPower(BigDouble power, bool setRevenuePerTick, double idleGameSeconds);
    static BigDouble GetCashEarningPerTickPerLoad(BigDouble load);
    void SetRevenuePerTick(BigDouble value);
    void SetEarningsPerTick(const EarningsWrapper& earningsWrapper) { EarningsPerTick = earningsWrapper; }

    // Power: the laboratory is served first, then the factory, then the city.
    PowerBreakdown GetAvailablePowerBreakdown(BigDouble totalPower, double idleSeconds);
    PowerBreakdown GetLoadPerTick();
    const PowerBreakdown& RuntimeLoad() const { return m_runtimeLoad; }
    void UpdateCurrentPower();
    void OnLoadTrigger();
    // Infinite or not a number without a load.
    float GetPowerRatio(bool clamp) const;
    // 1 without a load.
    float GetPowerRatio(PowerConsumerType type, bool clamp) const;
    bool IsInventionPowerRequirementsMet(IUpgrade* upgrade);
    BigDouble ExtraPowerNeededForInventionUpgrade(Invention* invention);
    BigDouble ExtraPowerNeededForInvention(Invention* invention, int level);

    Ref<zt::LocationAsset> LocationAsset;
    Ref<zt::PowerPlant> PowerPlant;
    Ref<zt::Lab> Lab;
    Observable<BigDouble> UnclaimedPrestigePoints;
    Observable<EarningsWrapper> LatestEarningsPerTick;
    EarningsWrapper EarningsPerTick;
    BigDouble RevenuePerTick;
    PowerBreakdown CurrentPower;

    // With the change; after a reset or a load, with the new balance.
    Event<BigDouble> MoneyChanged;
    Event<VariableChangedEventArgs<BigDouble>> ResearchPointsChanged;
    Event<VariableChangedEventArgs<BigDouble>> RevenuePerTickChanged;
    Event<PowerBreakdown> RuntimeLoadChanged;
    static inline Event<ZTResourceChangedArgs> ZTResourceChanged;
    static inline Event<> PrestigeCompleted;

private:
    ConsumerManager& City() const;
    DateTime NextLastSave(DateTime previous);
    BigDouble FactoryDemand() const;
    Task<> EarnOnceActive();
    void GameClock_GameTickPassed();
    void AddEarningsForNonFactoryResource(ResourceAmounts& earnings, float powerRatio, FactoryManager* factory,
                                          double idleGameSeconds);
    BigDouble ClaimPrestigePoints(bool isDouble);
    void BeginNextPlayWindow();

    std::vector<std::unique_ptr<ISaveable>> _injectables;
    std::shared_ptr<LocationSavedProperties> _savedProperties;
    std::vector<Ref<IZTResourceSpawner>> _resourceSpawners;
    BigDouble m_currentMoney;
    BigDouble m_researchPoints;
    PowerBreakdown m_runtimeLoad;
    bool _isBound = false;
    // When the record's last-save time was last set, or the location bound, on the engine's clock.
    double _boundAtElapsed = 0;
};

} // namespace zt
