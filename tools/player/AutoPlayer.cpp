/*
 * Plays the game by itself, day after day, and writes its progress to a journal. PlayDay splits a
 * day into visits, Visit splits a visit among locations, and Play repeats Act, which cranks, lets
 * a second pass, checks the balances and shops. Game time should pass through Run while playing,
 * so that the journal's clock keeps up. The figures kept between calls are the arrival time, the
 * last visits, the action count and the earnings of the first run.
 */
#include "player/AutoPlayer.h"

#include "driver/GameDriver.h"
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/progression/MilestoneGoals.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"
#include "player/Chores.h"
#include "player/Shopper.h"
#include "player/Staff.h"

namespace zt {
namespace {

constexpr double SECONDS_PER_ACTION = 1;
constexpr int TAPS_PER_ACTION = 3;
constexpr int ACTIONS_BETWEEN_CHORES = 5;
constexpr double PATIENCE_SECONDS = 40;
// The prizes and the prestige depend on figures that take a moment after an arrival.
constexpr double SETTLING_SECONDS = 20;
constexpr double HOURS_BETWEEN_VISITS = 5;
constexpr size_t OTHER_LOCATIONS_PER_VISIT = 2;
constexpr int LEAST_PRESTIGE_POINTS = 20;
// A prestige must add this share of all the points that were claimed before.
constexpr double PRESTIGE_GAIN = 1;

// Runs after each action, so that a broken figure stops the play close to its cause. Infinite or
// undefined amounts fail for any balance; a negative one is let through only for power and the
// location's resources.
void CheckBalances() {
    const Location& here = Here();
    const GameManager& game = *GameManager::Instance();
    auto check = [&](const std::string& name, BigDouble amount, bool mayBeNegative = false) {
        if (!amount.IsFinite() || (amount < 0 && !mayBeNegative))
            throw Error(Local(Format("{0} is {1}", name, amount)));
    };
    check("cash", here.GetCurrentMoney());
    check("research", here.ResearchPoints());
    check("unclaimed prestige", here.UnclaimedPrestigePoints.Value());
    check("prestige", game.ClaimedPrestigePoints.Value());
    check("Nobels", game.Nobels.Value());
    check("power", here.CurrentPower.Total(), true);
    for (const ZTResource* resource : here.LocationAsset->LocationResources)
        check(resource->AssetId(), here.GetBalance(resource->ResourceType), true);
}

// An event must be available now, and any location needs a route that is not fully locked and its
// required milestones complete.
bool IsOpen(const LocationAsset* location) {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    auto isMet = [](const MilestonePrototype* milestone) {
        return MilestonesManager::Instance()->GetMilestoneProgress(milestone).IsComplete();
    };
    if (location->IsEvent && !locations->GetEventLocationData(location).IsAvailable) return false;
    return locations->GetLocationUnlockRoute(location) != LocationRoute::FullyLocked &&
           AllOf(location->RequiredMilestones, isMet);
}

// Dividing by the ratio makes runs comparable: 300 points at a ratio of 3 and 100 at a ratio of 1
// are both worth 100.
BigDouble EarningsOfThisRun() { return Here().UnclaimedPrestigePoints.Value() / Here().GetPrestigeRatio(); }

} // namespace

void AutoPlayer::Play(double seconds, const std::string& untilStep) {
    // Set anew at each call, which restarts the settling time that Act waits for.
    _arrival = _journal.Now();
    _journal.Reach(Local("started"));
    while (_journal.Now() < _arrival + seconds && !_journal.Find(untilStep)) Act();
    Chores::BuyJuice(true);
    // Destinations sorts by this, to go first where the player has been away longest.
    _lastVisits[Here().ID()] = _journal.Now();
}

void AutoPlayer::Run(double seconds) {
    // The journal gets the time that really passed on the game's clock, which need not equal the
    // seconds asked for.
    double start = Time::UnscaledElapsed();
    _game.RunSeconds(seconds);
    _journal.Pass(Time::UnscaledElapsed() - start);
}

void AutoPlayer::Act() {
    Chores::Crank();
    Run(SECONDS_PER_ACTION);
    CheckBalances();
    NoteProgress();
    _journal.NoteIncome();
    Chores::BuyJuice(false);
    Shop();
    Chores::WorkTheFactory(_journal);
    // The rest runs at every fifth action only. The counter is raised first, so the first time is
    // action 5 and not action 1.
    if (++_actions % ACTIONS_BETWEEN_CHORES != 0) return;

    Chores::CloseMenus();
    Staff::Arrange();
    Chores::CollectVials();
    Chores::CraftAndEquip(_journal);
    // The other chores are done by now; only trivia and prestige wait for the figures to settle.
    if (_journal.Now() < _arrival + SETTLING_SECONDS) return;
    Chores::PlayTrivia(_game, _journal);
    ConsiderPrestige();
}

void AutoPlayer::Shop() {
    for (int tap = 0; tap < TAPS_PER_ACTION; ++tap) {
        // Gathered afresh for each tap, since a purchase can change what is affordable or on
        // offer. The chosen wish is a pointer tied to this list, so it must be used within the
        // round.
        Wishes wishes;
        for (auto add : {AddPlantWishes, AddTownWishes, AddLabWishes, AddSkillWishes, AddShopWishes}) add(wishes);
        // After 40 seconds without a purchase, the choice is told that patience has run out.
        const Wish* wish = ChooseWish(wishes, _journal.SecondsSincePurchase() > PATIENCE_SECONDS);
        if (!wish) return;
        wish->Buy();
        _journal.NotePurchase(Format("{0} for {1} {2}", wish->Name, wish->Cost.Amount, wish->Cost.ResourceType));
        if (!wish->IsRoutine) _journal.Reach(wish->Name);
        // A negative level marks a wish that has none to record.
        if (wish->Level >= 0) _journal.NoteLevel(wish->Raises, wish->Level);
    }
}

void AutoPlayer::ConsiderPrestige() {
    Location& here = Here();
    const LocationAsset& asset = *here.LocationAsset;
    if (!Features().PrestigeUnlocked.Value() || asset.IsEvent ||
        asset.PrestigeSettings->PrestigeType != PrestigeType::Normal)
        return;
    const HistoricalStatsSavedProperties& history = *GameManager::Instance()->HistoricalStats;
    BigDouble claimedHere;
    for (const auto& entry : history.PrestigeHistory) {
        if (entry.LocationID == here.ID()) claimedHere += entry.Amount;
    }
    // The bar is 20 points at first. With 50 claimed here before, another 50 are needed, so each
    // prestige at least doubles the location's total.
    if (here.UnclaimedPrestigePoints.Value() < BigDouble::Max(LEAST_PRESTIGE_POINTS, claimedHere * PRESTIGE_GAIN))
        return;

    // Must be read before Prestige claims the points it is computed from, and only for the first
    // prestige in the whole history.
    if (history.PrestigeHistory.empty()) _firstRunEarnings = EarningsOfThisRun();
    // Numbered before the prestige enters the history, hence the 1 added.
    _journal.Reach(Local(Format("prestige {0}", history.GetPrestigeHistoryForLocation(here.ID()) + 1)));
    here.Prestige(false);
    _journal.NotePurchase("prestige");
}

void AutoPlayer::NoteProgress() {
    if (Features().IsLabUnlocked.Value()) _journal.Reach("laboratory");
    // The test for a positive figure keeps a run from catching up with a first run that has not
    // been recorded.
    if (_firstRunEarnings > 0 && Here().ID() == MAIN_LOCATION_ID && EarningsOfThisRun() >= _firstRunEarnings)
        _journal.Reach(CAUGHT_UP);
}

void AutoPlayer::TravelTo(LocationAsset& destination) {
    if (destination.ID == Here().ID()) return;
    Chores::CloseMenus();
    Staff::PrepareToLeaveFor(destination);
    InteractionController::Instance()->InvokeRequestMoveToLocation(&destination);
    // Lets a second pass before the first look, so that the requested move has time to begin.
    do {
        Run(SECONDS_PER_ACTION);
    } while (GameViewManager::Instance()->IsSwitchingView());
    // The switch may end without an arrival, and playing on would credit the wrong location.
    if (Here().ID() != destination.ID) throw Error("could not travel to " + destination.AssetId());
}

std::vector<Ref<LocationAsset>> AutoPlayer::Destinations() const {
    if (!Has(PlantUpgrades::LocalTravel)) return {};
    std::vector<Ref<LocationAsset>> open = LocationsManager::Instance()->GetAllActiveLocationAssets();
    std::erase_if(open, [](const LocationAsset* place) { return place->ID == MAIN_LOCATION_ID || !IsOpen(place); });
    // A place never visited counts as -1 and comes first: visits at 500, never and 200 are ordered
    // never, 200, 500. Ties keep the game's own order.
    StableSortBy(open, [this](const LocationAsset* place) { return _lastVisits.GetOr(place->ID, -1); });
    return open;
}

void AutoPlayer::Visit() {
    const double end = _journal.Now() + VISIT_SECONDS;
    std::vector<Ref<LocationAsset>> tour = Destinations();
    // The smaller size is taken, so a short tour is not padded with empty entries.
    tour.resize(std::min(tour.size(), OTHER_LOCATIONS_PER_VISIT));
    // The main location comes last, so a visit ends there.
    tour.push_back(LocationsManager::Instance()->GetLocationAssetByID(MAIN_LOCATION_ID));
    for (size_t stop = 0; stop < tour.size(); ++stop) {
        TravelTo(*tour[stop]);
        // Shares the time left among the stops left, after the travel: with 870 seconds to go and
        // three stops, the first gets 290. Time lost on the way is thus spread over the stops
        // still to come.
        Play((end - _journal.Now()) / static_cast<double>(tour.size() - stop));
    }
}

void AutoPlayer::PlayDay(bool stays) {
    _journal.BeginDay(++_day);
    // Fixed before the first visit, so that the final quit can fill up what remains of the 24
    // hours.
    const DateTime tomorrow = Time::Now().AddDays(1);
    for (int visit = 0; visit < VISITS_A_DAY; ++visit) {
        // The game is away between visits only, not before the first.
        if (visit > 0) _game.Away(HOURS_BETWEEN_VISITS * 3600);
        stays ? Play(VISIT_SECONDS) : Visit();
    }
    _game.Quit((tomorrow - Time::Now()).TotalSeconds());
    _game.Boot();
}

} // namespace zt
