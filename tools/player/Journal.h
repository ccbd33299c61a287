#pragma once

#include "engine/Prelude.h"

namespace zt {

// When the automatic player first did each thing. Times are seconds of play: absences don't count.
class Journal {
public:
    struct Step {
        std::string Name;
        double Seconds = 0;
        int Day = 1;
        // The location and its figures at that moment.
        std::string State;
    };
    struct Gap {
        double From = 0;
        double Seconds = 0;
        std::string EndedBy;
    };

    static constexpr int DAYS_A_WEEK = 7;

    void Pass(double seconds) { _now += seconds; }
    void BeginDay(int day) { _day = day; }
    double Now() const { return _now; }
    int Day() const { return _day; }

    // Only the first time counts.
    void Reach(const std::string& step);
    // Something was bought or claimed, other than juice and vials.
    void NotePurchase(const std::string& what);
    // News only when it is above every level that the thing had before.
    void NoteLevel(const std::string& thing, int level);
    double SecondsSincePurchase() const { return _now - _lastPurchase; }
    // The active location's income per second now, kept when it is the best of this week there.
    void NoteIncome();

    // None for a step that was not reached.
    const Step* Find(const std::string& step) const { return _steps.Find(step); }
    // The longest wait between two purchases, among those that began before that time.
    Gap LongestGap(double before) const;
    std::string Describe(const Step& step) const;
    // A line on the active location, as it is now.
    std::string DescribeNow() const;
    // "week 2: crank-town $3.2M/s desert-tower $41K/s", a line for each week played, locations in order of arrival.
    std::vector<std::string> DescribeBestIncomes() const;
    // The days begun on which no step and no new level was reached.
    std::vector<int> DaysWithNothingNew() const;
    // The days begun on which no step was reached: nothing bought for the first time, no milestone, reward, prestige
    // or place, though levels may have risen.
    std::vector<int> DaysWithoutAStep() const;

    Event<Step> StepReached;
    Event<std::string> Purchased;

private:
    OrderedMap<std::string, Step> _steps;
    // Each is longer than all before it.
    std::vector<Gap> _recordGaps;
    // By week from 0, then by location.
    std::vector<OrderedMap<std::string, BigDouble>> _bestIncomes;
    OrderedSet<std::string> _locationsPlayed;
    OrderedMap<std::string, int> _bestLevels;
    OrderedSet<int> _daysWithNews;
    double _now = 0;
    double _lastPurchase = 0;
    int _day = 1;
};

// "1:02:03"
std::string FormatPlayTime(double seconds);

} // namespace zt
