#include "player/Shopper.h"

#include "game/economy/Location.h"

namespace zt {
namespace {

// Power that isn't needed yet is still bought while it costs this little beside what is being saved for.
constexpr double POCKET_MONEY_SHARE = 0.1;

template <class Test, class Score>
const Wish* Lowest(const Wishes& wishes, Test test, Score score) {
    const Wish* best = nullptr;
    for (const Wish& wish : wishes) {
        if (test(wish) && (!best || score(wish) < score(*best))) best = &wish;
    }
    return best;
}

BigDouble FeltPrice(const Wish& wish) { return wish.FeltPrice(); }
bool IsCash(const Wish& wish) { return wish.Cost.ResourceType == ZTResourceTypes::Cash; }
bool IsPowerForCash(const Wish& wish) { return IsCash(wish) && wish.Power > 0; }

// By the wait for its price plus the time in which it earns that price back.
const Wish* BestPower(const Wishes& wishes) {
    const Location& here = Here();
    BigDouble income = BigDouble::Max(here.RevenuePerTick, 0.01);
    return Lowest(wishes, IsPowerForCash, [&](const Wish& wish) {
        return BigDouble::Max(0, wish.Cost.Amount - here.GetCurrentMoney()) / income +
               wish.Cost.Amount / Location::GetCashEarningPerTickPerLoad(wish.Power);
    });
}

} // namespace

const Wish* ChooseWish(const Wishes& wishes, bool isImpatient) {
    const BigDouble spare = Here().CurrentPower.Total() - Here().RuntimeLoad().Total();
    auto hasPower = [&](const Wish& wish) { return wish.Load == 0 || wish.Load <= spare; };
    auto isReady = [&](const Wish& wish) { return hasPower(wish) && wish.IsAffordable(); };

    OrderedSet<ZTResourceTypes> currencies;
    for (const Wish& wish : wishes) currencies.Add(wish.Cost.ResourceType);

    bool needsPower = spare < 0;
    const Wish* cashGoal = nullptr;
    for (ZTResourceTypes currency : currencies) {
        auto isGoal = [&](const Wish& wish) { return wish.Cost.ResourceType == currency && !IsPowerForCash(wish); };
        const Wish* goal = Lowest(wishes, isGoal, FeltPrice);
        if (!goal) continue;
        if (currency == ZTResourceTypes::Cash) cashGoal = goal;
        if (!hasPower(*goal)) {
            needsPower = true;
            // Other currencies needn't wait for the plant.
            if (currency != ZTResourceTypes::Cash)
                goal = Lowest(wishes, [&](const Wish& wish) { return isGoal(wish) && hasPower(wish); }, FeltPrice);
        }
        if (goal && isReady(*goal)) return goal;
    }

    // Hands are few, so a muscle comes before anything else in the plant.
    auto isMuscleOrFloor = [&](const Wish& wish) { return IsPowerForCash(wish) && !wish.IsRoutine && isReady(wish); };
    if (const Wish* wish = Lowest(wishes, isMuscleOrFloor, FeltPrice)) return wish;
    const Wish* power = BestPower(wishes);
    if (power && power->IsAffordable() &&
        (needsPower || !cashGoal || power->Cost.Amount < cashGoal->FeltPrice() * POCKET_MONEY_SHARE))
        return power;

    auto isSmallTreat = [&](const Wish& wish) {
        return (IsCash(wish) || wish.Cost.ResourceType == ZTResourceTypes::Research) && isReady(wish);
    };
    return isImpatient ? Lowest(wishes, isSmallTreat, FeltPrice) : nullptr;
}

} // namespace zt
