/*
 * Plays a list of steps as one sequence. Reading fills the list, Play wraps each step in a
 * sequence of its own inside an outer one, and Rewind takes a run back through that outer
 * sequence. Each Play builds everything anew, so no tween outlives the next run.
 */
#include "engine/tween/AnimationSequencer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace zt {

void AnimationSequencer::Describe(Fields& fields) {
    fields.Add("steps", _steps);
    fields.Add("stops", _stops);
    fields.Add("playOnEnable", _playOnEnable);
    fields.Add("loops", _loops);
    fields.Add("loopType", _loopType);
    fields.Add("onFinished", Finished);
}

void AnimationSequencer::Steps::Read(const Reader& reader) {
    list.clear();
    reader.ForEachElement([&](const Reader& element) {
        std::shared_ptr<Record> record = element.CreateNamedRecord();
        // The holder is the target until the element's own fields are read below, where a "target"
        // can replace it.
        if (!record) record = std::make_shared<TweenStep>(reader.Context().holder);
        auto step = std::dynamic_pointer_cast<AnimationStep>(record);
        if (!step) element.Fail("this type is no animation step");
        ReadRecord(element, *step);
        list.push_back(step);
    });
}

void AnimationSequencer::OnEnable() {
    // A step may itself activate the object.
    if (_playOnEnable && !IsPlaying()) Play();
}

Tween AnimationSequencer::Play() {
    // Only a run under way is undone. One that has finished is just killed, so the next run starts
    // from the values it left.
    if (IsPlaying()) Rewind();
    Kill();
    for (const auto& other : _stops) {
        if (other) other->Kill();
    }
    _sequence = Tweens::NewSequence(this);
    for (const auto& step : _steps.list) {
        Sequence own = Tweens::NewSequence(this);
        step->AddTweenToSequence(own);
        step->join ? _sequence.Join(own) : _sequence.Append(own);
    }
    // Without auto-kill off, a finished sequence would no longer be active, and Rewind would
    // return without undoing it.
    return _sequence.SetLoops(_loops, _loopType).SetAutoKill(false).OnComplete([this] { Finished.Raise(); });
}

void AnimationSequencer::Rewind() {
    if (!_sequence.IsActive()) return;
    _sequence.Rewind();
    Kill();
    // Last step first, so that each undoes its change on top of what the earlier steps left.
    for (size_t i = _steps.list.size(); i-- > 0;) _steps.list[i]->ResetToInitialState();
}

} // namespace zt
