#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"
#include "engine/tween/Tween.h"

namespace zt {

// What a Tween handle points at. A value tween has a setter; a sequence has parts; a callback has neither.
struct TweenState {
    struct Part {
        float at;
        std::shared_ptr<TweenState> state;
    };

    // Advances a tween that is not part of a sequence.
    void Advance(float seconds);
    // Moves forward to a time counted from the end of the delay, with the callbacks on the way.
    void RunTo(double time);
    // Shows the values of a time without any callback. Before time 0, the starting values.
    void Show(double time);
    void ResetProgress();
    void Kill();
    // Drops the callbacks, which may hold handles to this very tween.
    void Release();
    void Add(float at, std::shared_ptr<TweenState> part);

    bool IsAlive() const { return !killed && owner.IsAlive(); }
    float Length() const { return loops < 0 ? INFINITY : duration * loops; }

    Lifetime owner;
    Lifetime ownerObject;

    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    // Replaces the straight way between the two values: given the progress, the share of `to` to add to `from`.
    std::function<TweenValue(float)> wobble;
    std::optional<TweenValue> from;
    TweenValue to;
    bool relative = false;
    EaseCurve curve;

    std::vector<Part> parts; // in order of their start
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool unscaledTime = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    double elapsed = 0; // the delay included
    int completedLoops = 0;
    // Changes whenever a callback might have rewound or killed the tween that is calling it.
    unsigned epoch = 0;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;

private:
    bool IsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void RunLoopTo(double time);
    void ShowInLoop(double time, int loop);
    void ShowValue(float progress, int loop);
    bool Notify(std::function<void()> callback);
};

} // namespace zt
