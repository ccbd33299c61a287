#pragma once

#include "engine/Prelude.h"

namespace zt {

class AnimationSequencer;

// The laboratory's calendar, which shows whether today's trivia is still open, and opens it.
class TriviaCalendar : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenTriviaMenu();

private:
    void Start() override;
    Task<> Initialize();
    void Refresh();
    void OnShowMe();

    Ref<AnimationSequencer> _activeAnimation;
    Ref<AnimationSequencer> _inactiveAnimation;
    Ref<AnimationSequencer> _triviaUnlockedShowMeAnimation;
};

} // namespace zt
