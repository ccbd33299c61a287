#include "engine/tween/TweenState.h"

#include <algorithm>

namespace zt {
namespace {

// Frame lengths never add up exactly; a tween this close to its end has reached it.
constexpr double END_TOLERANCE = 1e-5;

} // namespace

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed + END_TOLERANCE >= delay) RunTo(std::max(elapsed - delay, 0.0));
}

// False when the callback took over the tween. It is copied because it may replace itself.
bool TweenState::Notify(std::function<void()> callback) {
    unsigned before = epoch;
    if (callback && IsAlive()) callback();
    return epoch == before && IsAlive();
}

void TweenState::RunTo(double time) {
    if (complete || !IsAlive()) return;
    unsigned before = epoch;
    if (!std::exchange(started, true) && !Notify(onStart)) return;

    // An endless loop of no length makes one round per frame.
    int due = duration > 0 ? FloorToInt((time + END_TOLERANCE) / duration) : loops < 0 ? completedLoops + 1 : loops;
    if (loops >= 0) due = std::min(due, loops);
    while (completedLoops < due) {
        RunLoopTo(duration);
        if (epoch != before) return;
        ++completedLoops;
        if (!Notify(onStepComplete)) return;
        if (completedLoops == loops || IsBackwards(completedLoops)) continue;
        if (!parts.empty()) ShowInLoop(-1, 0);
        for (Part& part : parts) part.state->ResetProgress();
    }

    bool finished = completedLoops == loops;
    if (!finished && duration > 0) RunLoopTo(std::max(time - double(duration) * completedLoops, 0.0));
    if (epoch != before || !Notify(onUpdate) || !finished) return;

    complete = true;
    playing = false;
    if (Notify(onComplete) && autoKill && !nested) Kill();
}

void TweenState::RunLoopTo(double time) {
    if (parts.empty() || IsBackwards(completedLoops)) return ShowInLoop(time, completedLoops);
    unsigned before = epoch;
    for (size_t i = 0; i < parts.size() && epoch == before && IsAlive(); ++i) {
        Part part = parts[i];
        double local = time - part.at - part.state->delay;
        // The sum of the parts' lengths is rounded, so the end of the sequence is the end of every part.
        if (time >= duration && part.state->loops >= 0) local = part.state->Length();
        if (local + END_TOLERANCE >= 0) part.state->RunTo(std::max(local, 0.0));
    }
}

void TweenState::Show(double time) {
    if (!IsAlive()) return;
    if (time < 0) return ShowInLoop(-1, 0);
    if (duration <= 0 || time >= Length()) return ShowInLoop(duration, std::max(loops - 1, 0));
    int loop = FloorToInt(time / duration);
    ShowInLoop(time - double(duration) * loop, loop);
}

void TweenState::ShowInLoop(double time, int loop) {
    if (IsBackwards(loop)) time = time >= duration ? -1 : duration - time;
    if (set) {
        // Before its first step a tween may not know where it starts, and there is nothing to undo.
        if (time >= 0 || from) ShowValue(time < 0 ? 0 : duration > 0 ? Clamp01(time / duration) : 1, loop);
        return;
    }
    // Parts that lie ahead are undone last to first, so that the earliest starting value is the one left.
    auto localTime = [&](const Part& part) { return time - part.at - part.state->delay; };
    for (size_t i = parts.size(); i-- > 0;) {
        if (localTime(parts[i]) < 0) parts[i].state->Show(-1);
    }
    for (const Part& part : parts) {
        if (localTime(part) >= 0) part.state->Show(localTime(part));
    }
}

void TweenState::ShowValue(float progress, int loop) {
    if (!from) from = get();
    if (wobble) return set(progress > 0 && progress < 1 ? *from + to * wobble(progress) : *from);
    float eased = curve.Evaluate(progress, duration);
    set(from->Towards(relative ? *from + to : to, loopType == LoopType::Incremental ? eased + loop : eased));
}

void TweenState::ResetProgress() {
    ++epoch;
    elapsed = 0;
    completedLoops = 0;
    started = complete = false;
    for (Part& part : parts) part.state->ResetProgress();
}

void TweenState::Kill() {
    ++epoch;
    killed = true;
    playing = false;
}

void TweenState::Release() {
    Kill();
    get = nullptr;
    set = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = nullptr;
    for (Part& part : std::exchange(parts, {})) part.state->Release();
}

void TweenState::Add(float at, std::shared_ptr<TweenState> part) {
    part->nested = true;
    // A sequence needs an end, so an endless part plays once.
    if (part->loops < 0) part->loops = 1;
    duration = std::max(duration, at + part->delay + part->Length());
    auto later = std::find_if(parts.begin(), parts.end(), [&](const Part& other) { return other.at > at; });
    parts.insert(later, {at, std::move(part)});
}

} // namespace zt
