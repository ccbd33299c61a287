#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/AnimationStep.h"

namespace zt {

// An animation written as a list of steps in a template, for code or an event to play.
class AnimationSequencer : public Component {
public:
    void Describe(Fields& fields) override;

    // From the first step; a run that is under way is undone first. The result can be awaited.
    Tween Play();
    void Complete() { _sequence.Complete(); }
    // Stops where it is.
    void Kill() { _sequence.Kill(); }
    // Stops, and puts back what the last run changed.
    void Rewind();
    bool IsPlaying() const { return _sequence.IsPlaying(); }

    Event<> Finished;

private:
    struct Steps {
        void Read(const Reader& reader);
        std::vector<std::shared_ptr<AnimationStep>> list;
    };

    void OnEnable() override;

    Steps _steps;
    // The animations that this one takes over from, such as the "hide" of a "show".
    std::vector<Ref<AnimationSequencer>> _stops;
    bool _playOnEnable = false;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Sequence _sequence;
};

} // namespace zt
