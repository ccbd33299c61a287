/*
 * Drives game time with two endless routines started in Awake: one follows real seconds and
 * notices a new date, the other adds one game minute at a time. The counters live in GameManager,
 * so that must exist before this wakes. Steps of game time, including those of MoveToMorning, go
 * through AdvanceGameTime, which stores the new time before it raises the events.
 */
#include "game/core/GameClock.h"

#include "game/economy/GameManager.h"

namespace zt {

void GameClock::Describe(Fields& fields) { FIELDS(SecondsPerGameSecond); }

void GameClock::Awake() {
    Ref<GameManager> game = GameManager::Instance();
    _lastRealWorldDateTime = Time::Now();
    // The flag is cleared as it is read, so the counters get their starting values once and are
    // otherwise left as they are.
    if (std::exchange(game->IsFirstSession, false)) {
        game->CurrentWorldTick = game->FirstTick = _lastRealWorldDateTime.Ticks();
        game->CurrentGameTick = game->StartingGameTick;
    }
    game->GameClock = this;
    StartRoutine(CountRealSeconds());
    StartRoutine(CountGameMinutes());
}

void GameClock::Update() { FrameChanged.Raise(Time::Delta()); }

DateTime GameClock::GetGameTime() const { return DateTime(GameManager::Instance()->CurrentGameTick); }

Task<> GameClock::CountRealSeconds() {
    while (true) {
        co_await Seconds(1);
        DateTime now = Time::Now();
        // Dates are compared, not elapsed time: going from 23:59:59 to 00:00:00 counts, while a
        // clock set back does not.
        if (now.Date() > _lastRealWorldDateTime.Date() && _lastRealWorldDateTime != DateTime::MinValue())
            DayChanged.Raise(now.Date());
        _lastRealWorldDateTime = now;
        GameManager::Instance()->CurrentWorldTick += TimeSpan::TICKS_PER_SECOND;
    }
}

Task<> GameClock::CountGameMinutes() {
    while (true) {
        co_await Seconds(SecondsPerGameSecond);
        AdvanceGameTime(TimeSpan::TICKS_PER_MINUTE);
    }
}

void GameClock::AdvanceGameTime(int64_t ticks) {
    GameManager::Instance()->CurrentGameTick += ticks;
    DateTime time = GetGameTime();
    GameTickPassed.Raise(time);
    if (time.Hour() == SUNSET) Sunset.Raise(time);
}

void GameClock::MoveToMorning(float duration) {
    // Written as a negation so that a NaN is rejected too.
    if (!(duration > 0)) throw Error(ErrorKind::OutOfRange, "The duration must be greater than zero");
    DateTime now = GetGameTime();
    // At 05:30 this gives 8 - 5 = 3 hours, at 20:30 it gives 8 - 20 + 24 = 12. The minutes are
    // kept, so both end at 08:30.
    int hours = SUNRISE - now.Hour() + (now.Hour() < SUNRISE ? 0 : 24);
    StartRoutine(MoveTo(now.AddHours(hours).Ticks(), duration));
}

Task<> GameClock::MoveTo(int64_t targetTick, float duration) {
    Ref<GameManager> game = GameManager::Instance();
    // Reckoned for 60 steps a second: 12 hours over 2 seconds are 720 / 2 / 60 = 6 game minutes a
    // step. The last step may pass the target, and CountGameMinutes keeps adding its own minutes
    // meanwhile.
    int64_t pace = ToInt64(static_cast<float>(targetTick - game->CurrentGameTick) / duration / 60);
    while (game->CurrentGameTick < targetTick) {
        co_await Seconds(0.01);
        AdvanceGameTime(pace);
    }
}

} // namespace zt
