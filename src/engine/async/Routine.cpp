/*
 * Starts coroutines and steps them from a list. The list and the Routine handles share each
 * RoutineState, so a handle can still tell how its routine ended after StepAll has dropped it.
 */
#include "engine/async/Routine.h"

#include <vector>

#include "engine/PerRun.h"
#include "engine/async/RoutineState.h"

namespace zt {
namespace {

std::vector<std::shared_ptr<RoutineState>>& All() { return PerRun<std::vector<std::shared_ptr<RoutineState>>>(); }

} // namespace

Routine::Routine(const Object* owner, TaskFrame* root) : _state(std::make_shared<RoutineState>()) {
    _state->root = _state->innermost = root;
    root->routine = _state.get();
    // Checked once the state holds the root, so that the throw destroys the frame along with the
    // state.
    if (!owner) ThrowNullReference();
    _state->owner = owner->GetLifetime();
    All().push_back(_state);
    _state->Step();
}

bool Routine::IsRunning() const { return _state && _state->IsRunning(); }

// Only marked: the routine may be the one that is running.
void Routine::Stop() {
    if (_state) _state->stopped = true;
}

Routine::Awaiter Routine::operator co_await() const {
    // Makes a later failure stay in the state for await_resume instead of being logged.
    if (_state) _state->awaited = true;
    return {{[routine = *this] { return !routine.IsRunning(); }}, _state};
}

void Routine::Awaiter::await_resume() const {
    if (state && state->error) throw *state->error;
}

void Routine::StopAllOf(const Object* owner) {
    for (auto& state : All()) {
        if (state->owner == owner->GetLifetime()) state->stopped = true;
    }
}

void Routine::StepAll() {
    auto& all = All();
    // A step may start routines and so grow the list, hence the index. The count is fixed first:
    // new ones have already had their first step.
    for (size_t i = 0, count = all.size(); i < count; ++i) all[i]->Step();
    std::erase_if(all, [](auto& state) { return !state->root; });
}

void Routine::StopAll() {
    for (auto& state : std::exchange(All(), {})) state->DestroyFrames();
}

} // namespace zt
