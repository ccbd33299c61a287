#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace zt {

struct TweenState;

ZT_ENUM(LoopType, Restart, Yoyo, Incremental);

inline constexpr int LOOP_FOREVER = -1;

// A handle to a running animation, made by Tweens. Copies share the animation, and dropping a handle does not stop
// it. Every call on an empty handle, or on one whose animation was killed, is harmless.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // With false the tween is kept after its end, and can be played again.
    Tween SetAutoKill(bool autoKill) const;
    Tween SetUnscaledTime(bool unscaled = true) const;
    // The end value counts from the starting value.
    Tween SetRelative(bool relative = true) const;
    // Without this, the starting value is read at the first step and kept for every replay.
    Tween From(TweenValue value) const;
    Tween To(TweenValue value) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    // At the end of every loop.
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    Tween Play() const;
    Tween Pause() const;
    // Back to the starting values, paused.
    void Rewind() const;
    void Restart() const;
    // Jumps to the end, with the callbacks on the way. An endless tween has no end and plays on.
    void Complete() const;
    void Kill(bool complete = false) const;

    // Not killed, and its owner still exists.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    int CompletedLoops() const;
    // Of all loops, without the delay.
    float Duration() const;

    // The wait ends when the tween is complete or killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenState> _state;
};

// Tweens and callbacks on one time line. Set a tween up before adding it; from then on the sequence drives it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    // Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float at, Callback callback) const;
};

} // namespace zt
