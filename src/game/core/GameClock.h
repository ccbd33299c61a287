#pragma once

#include "engine/Prelude.h"

namespace zt {

// The heartbeat of the economy. Its counters are kept by GameManager, through which it is reached.
class GameClock : public Component {
public:
    static constexpr int SUNRISE = 8;
    static constexpr int SUNSET = 19;

    void Describe(Fields& fields) override;

    DateTime GetGameTime() const;
    DateTime LastRealWorldDateTime() const { return _lastRealWorldDateTime; }
    static bool IsDay(DateTime gameTime) { return gameTime.Hour() > SUNRISE && gameTime.Hour() <= SUNSET; }
    // Fast-forwards game time over about so many real seconds.
    void MoveToMorning(float duration);

    // Real seconds per game minute.
    float SecondsPerGameSecond = 0.5f;

    // Every game minute, with the new game time.
    Event<DateTime> GameTickPassed;
    // Every game minute of the hour SUNSET.
    Event<DateTime> Sunset;
    // The real local date has changed.
    Event<DateTime> DayChanged;
    Event<float> FrameChanged;

private:
    void Awake() override;
    void Update() override;
    Task<> CountRealSeconds();
    Task<> CountGameMinutes();
    Task<> MoveTo(int64_t targetTick, float duration);
    void AdvanceGameTime(int64_t ticks);

    DateTime _lastRealWorldDateTime;
};

} // namespace zt
