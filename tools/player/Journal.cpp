/*
 * Keeps a diary of first-time steps, best levels, waits between purchases and weekly incomes,
 * dated by a clock and a day number that callers move on with Pass and BeginDay. Reach stores a
 * step with a snapshot of the active location and then raises an event, and NotePurchase calls it
 * for the first purchase. The methods that report change nothing.
 */
#include "player/Journal.h"

#include <fmt/format.h>

#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "player/Wish.h"

namespace zt {
namespace {

// Revenue is kept per tick and doubled to give a figure per second, as in NoteIncome.
std::string DescribeState() {
    const Location& here = Here();
    const GameManager& game = *GameManager::Instance();
    return Format("{0}: {1}W for {2}W, ${3} +{4}/s, research {5} +{6}/s, prestige {7} +{8}, Nobels {9}",
                  here.LocationAsset->AssetId(), here.CurrentPower.Total(), here.RuntimeLoad().Total(),
                  here.GetCurrentMoney(), here.RevenuePerTick * 2, here.ResearchPoints(),
                  BigDouble(here.Lab->LabManager->GetFillPerSecond()), game.ClaimedPrestigePoints.Value(),
                  here.UnclaimedPrestigePoints.Value(), game.Nobels.Value());
}

} // namespace

std::string FormatPlayTime(double seconds) {
    // Rounds before splitting, so 59.6 gives 0:01:00 and not 0:00:60. Hours run on past 24.
    int whole = RoundToInt(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void Journal::Reach(const std::string& step) {
    if (_steps.contains(step)) return;
    _daysWithNews.Add(_day);
    StepReached.Raise(_steps.Add(step, Step{step, _now, _day, DescribeState()}));
}

void Journal::NoteLevel(const std::string& thing, int level) {
    // An unknown thing starts from -1, so level 0 is already news. After a best of 10, a fall and
    // a climb back to 10 add nothing, but 11 does.
    if (level <= _bestLevels.GetOr(thing, -1)) return;
    _bestLevels[thing] = level;
    _daysWithNews.Add(_day);
}

std::vector<int> Journal::DaysWithNothingNew() const {
    std::vector<int> days;
    for (int day = 1; day <= _day; ++day) {
        if (!_daysWithNews.contains(day)) days.push_back(day);
    }
    return days;
}

std::vector<int> Journal::DaysWithoutAStep() const {
    OrderedSet<int> daysWithSteps;
    for (const auto& [name, step] : _steps) daysWithSteps.Add(step.Day);
    std::vector<int> days;
    for (int day = 1; day <= _day; ++day) {
        if (!daysWithSteps.contains(day)) days.push_back(day);
    }
    return days;
}

void Journal::NotePurchase(const std::string& what) {
    // Measured before _lastPurchase moves. After the first, only a strictly longer wait is stored:
    // purchases at 10, 15 and 40 seconds end waits of 10, 5 and 25, and leave the records 10 and
    // 25.
    if (_recordGaps.empty() || SecondsSincePurchase() > _recordGaps.back().Seconds)
        _recordGaps.push_back({_lastPurchase, SecondsSincePurchase(), what});
    _lastPurchase = _now;
    Reach("first purchase");
    Purchased.Raise(what);
}

void Journal::NoteIncome() {
    // Days 1 to 7 give index 0 and day 8 gives 1. Skipped weeks are filled with empty maps, so the
    // index always matches the week.
    const size_t week = static_cast<size_t>((_day - 1) / DAYS_A_WEEK);
    if (_bestIncomes.size() <= week) _bestIncomes.resize(week + 1);
    const std::string location = Here().LocationAsset->AssetId();
    _locationsPlayed.Add(location);
    BigDouble& best = _bestIncomes[week][location];
    best = BigDouble::Max(best, Here().RevenuePerTick * 2);
}

std::vector<std::string> Journal::DescribeBestIncomes() const {
    std::vector<std::string> lines;
    for (size_t week = 0; week < _bestIncomes.size(); ++week) {
        std::string line = fmt::format("week {}:", week + 1);
        for (const std::string& location : _locationsPlayed) {
            if (const BigDouble* income = _bestIncomes[week].Find(location))
                line += Format(" {0} ${1}/s", location, *income);
        }
        lines.push_back(line);
    }
    return lines;
}

Journal::Gap Journal::LongestGap(double before) const {
    Gap longest;
    // Records grow in both start and length, so the last one that began in time is the longest.
    // The wait still running competes with it afterwards.
    for (const Gap& gap : _recordGaps) {
        if (gap.From < before) longest = gap;
    }
    bool isStillWaiting = _lastPurchase < before && SecondsSincePurchase() > longest.Seconds;
    return isStillWaiting ? Gap{_lastPurchase, SecondsSincePurchase(), "nothing"} : longest;
}

std::string Journal::Describe(const Step& step) const {
    return fmt::format("day {:<2} {}  {:<38} {}", step.Day, FormatPlayTime(step.Seconds), step.Name, step.State);
}

std::string Journal::DescribeNow() const { return Describe({"-", _now, _day, DescribeState()}); }

} // namespace zt
