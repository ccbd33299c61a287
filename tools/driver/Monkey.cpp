/*
 * Plays the game with weighted random actions: touches, drags, waits, service upsets, clock jumps
 * and restarts. ActOnce rolls for one action, which then draws its own target and amounts from the
 * same _random, so one draw added or removed changes the rest of the run for a seed. Touches and
 * drags get their point from PickTarget and go through _gestures, the others straight to _game.
 * Note keeps the latest actions, which Act puts into the error when one of them throws.
 */
#include "driver/Monkey.h"

#include "driver/GameDriver.h"
#include "driver/Targets.h"
#include "engine/render/Screen.h"

namespace zt {
namespace {

constexpr size_t ACTIONS_REPORTED = 12;

std::string At(Vec2 point) { return Format("{0:0},{1:0}", point.x, point.y); }

} // namespace

Monkey::Monkey(GameDriver& game) : _game(game), _gestures(game), _random(game.Options().seed) {}

void Monkey::Act(int actions) {
    for (int i = 1; i <= actions; ++i) {
        try {
            ActOnce();
        } catch (...) {
            // The first failure ends the run. The handler has no exception variable, so
            // Error::Current() supplies the message.
            throw Error(Format("{0}\nat action {1}, after:\n  {2}", Error::Current().Message(), i,
                               Join({_recent.begin(), _recent.end()}, "\n  ")));
        }
    }
}

void Monkey::ActOnce() {
    // The limits are cumulative thousandths: about 78% touches, 12% drags, 7.5% waits, 1%
    // services, 1.1% clock changes, and the few rolls left restart. A roll of 980 misses 975 but
    // is below 985, so it upsets a service.
    int roll = _random.Range(0, 1000);
    if (roll < 780) return TouchSomething();
    if (roll < 900) return Drag();
    if (roll < 975) return _game.RunSeconds(_random.Range(0.1f, 1.5f));
    if (roll < 985) return UpsetAService();
    if (roll < 996) return ChangeTheClock();
    Restart();
}

void Monkey::TouchSomething() {
    // One touch in ten is held; a tap is a hold of 0 seconds.
    bool holds = _random.Value() < 0.1f;
    _gestures.Hold(PickTarget(holds ? "hold" : "tap"), holds ? _random.Range(0.1f, 1.5f) : 0);
    _game.RunFrames(_random.Range(0, 15));
}

void Monkey::Drag() {
    _gestures.Drag(PickTarget("drag"), _random.InsideUnitCircle() * 900, _random.Range(0.08f, 0.5f));
}

void Monkey::ChangeTheClock() {
    // A random exponent gives short and long absences the same chance: 0 is one second, 3 is 1000
    // seconds, 6 is over eleven days. One in five is negative.
    double seconds = std::pow(10.0, _random.Range(0.f, 6.f)) * (_random.Value() < 0.2f ? -1 : 1);
    Note(Format("away {0:0}", seconds));
    _game.Away(seconds);
}

void Monkey::Restart() {
    double seconds = _random.Range(-3600, 86'400);
    // Noted before it is done, so that a failure inside Quit or Boot still shows the restart in
    // the list.
    Note(Format("restart {0}", seconds));
    _game.Quit(seconds);
    _game.Boot();
}

void Monkey::UpsetAService() {
    auto service = _random.Pick<std::string>(
        {"analytics", "social", "recorder", "cloud", "sign-in", "store", "adverts", "review", "network"});
    // Succeed is favoured, to let play go on; the pick among all the values can give it too.
    ServiceBehavior behavior =
        _random.Value() < 0.6f ? ServiceBehavior::Succeed : _random.Pick(EnumValues<ServiceBehavior>());
    Note(Format("service {0} {1}", service, behavior));
    _game.SetServiceBehavior(service, behavior);
}

std::string Monkey::PickTarget(std::string_view action) {
    auto targets = Targets::InTheWorld();
    for (const TappableObject& tappable : TappableObjects()) {
        if (tappable.interactable) targets.emplace_back(tappable.object, tappable.screenRect.Center());
    }
    // With no target at all, a random point also avoids picking from an empty list.
    if (targets.empty() || _random.Value() < 0.1f) {
        std::string anywhere = At(Screen::SIZE * Vec2{_random.Value(), _random.Value()});
        Note(Format("{0} {1}", action, anywhere));
        return anywhere;
    }
    auto [object, point] = _random.Pick(targets);
    Note(Format("{0} {1}", action, object->Path()));
    return At(point);
}

void Monkey::Note(std::string action) {
    _recent.push_back(Format("[{0:F2}] {1}", Time::UnscaledElapsed(), action));
    if (_recent.size() > ACTIONS_REPORTED) _recent.pop_front();
}

} // namespace zt
