/*
 * Turns calls on a tween handle into changes of the TweenState that its copies share. The setters
 * and Play, Pause, Rewind, Complete and Kill go through With, which leaves an empty or dead state
 * alone and gives back a handle for chaining. Complete is the one call here that runs the
 * animation forward; the rest set fields or show the starting values. Sequence methods place other
 * states on their own time line, with duration as its end and lastAppendedAt as the start that
 * Join shares.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace zt {

// The change runs before this returns, so the lambdas below may capture their arguments by
// reference. On a dead handle a callback passed in is simply dropped.
template <class Change>
Tween Tween::With(Change change) const {
    // A callback may overwrite the very handle that was called.
    Tween self = *this;
    if (IsActive()) change(*self._state);
    return self;
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    return With([&](TweenState& state) { state.curve = {ease, overshootOrAmplitude, period}; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](TweenState& state) {
        // Zero loops would count as finished before any value was shown, so it becomes one.
        state.loops = loops == 0 ? 1 : loops;
        state.loopType = type;
    });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.autoKill = autoKill; });
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaledTime = unscaled; });
}

Tween Tween::SetRelative(bool relative) const {
    return With([&](TweenState& state) { state.relative = relative; });
}

Tween Tween::From(TweenValue value) const {
    return With([&](TweenState& state) { state.from = value; });
}

Tween Tween::To(TweenValue value) const {
    return With([&](TweenState& state) { state.to = value; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Play() const {
    // A completed tween stays stopped until Rewind clears the flag.
    return With([](TweenState& state) { state.playing = !state.complete; });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.playing = false; });
}

void Tween::Rewind() const {
    With([](TweenState& state) {
        // This also raises the epoch, so a RunTo whose callback rewinds the tween stops instead of
        // carrying on with old progress.
        state.ResetProgress();
        state.playing = false;
        state.Show(-1);
    });
}

void Tween::Restart() const {
    // Rewind has to come first, because Play does nothing for a tween still marked complete. The
    // delay runs again too.
    Rewind();
    Play();
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // RunTo counts from the end of the delay, so a remaining delay is skipped. Two loops of
        // 0.5 s run to 1, with onStepComplete twice and onComplete once.
        if (state.loops >= 0) state.RunTo(state.Length());
    });
}

void Tween::Kill(bool complete) const {
    // Callbacks run by Complete may overwrite this handle; the copy still reaches the right state.
    Tween self = *this;
    if (complete) self.Complete();
    self.With([](TweenState& state) { state.Kill(); });
}

bool Tween::IsActive() const { return _state && _state->IsAlive(); }
bool Tween::IsPlaying() const { return IsActive() && _state->playing; }
// Asks the state even after it was killed, so a tween that ended and killed itself still reports
// completion.
bool Tween::IsComplete() const { return _state && _state->complete; }
int Tween::CompletedLoops() const { return _state ? _state->completedLoops : 0; }
float Tween::Duration() const { return _state ? _state->Length() : 0; }

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Sequence Sequence::Append(const Tween& tween) const {
    if (!IsActive()) return *this;
    // After a part of 1 s, appending one of 2 s sets this to 1 and the duration to 3; a Join that
    // follows also starts at 1.
    _state->lastAppendedAt = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return IsActive() ? Insert(_state->lastAppendedAt, tween) : *this; }

Sequence Sequence::Insert(float at, const Tween& tween) const {
    // A part already in a sequence would be driven twice, and a sequence inside itself would never
    // end its recursion.
    if (IsActive() && tween.IsActive() && !tween._state->nested && tween._state != _state)
        _state->Add(at, tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // A Join after an interval starts together with the interval, not after it.
    _state->lastAppendedAt = _state->duration;
    if (seconds > 0) _state->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return IsActive() ? InsertCallback(_state->duration, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float at, Callback callback) const {
    if (!IsActive()) return *this;
    // A state of no length completes as soon as the sequence reaches it, which fires the callback.
    // It needs the sequence's owner to count as alive, and it never enters the list of running
    // tweens.
    auto part = std::make_shared<TweenState>();
    part->owner = _state->owner;
    part->onComplete = std::move(callback);
    _state->Add(at, std::move(part));
    return *this;
}

} // namespace zt
