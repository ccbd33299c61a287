#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"

namespace zt {

class AnimationSequencer;

// The prize of one question.
class TriviaPrize : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(RewardType type, BigDouble amount);
    // Marks it as the one being played for, or no longer.
    void SetInPlay(bool inPlay);
    void Complete();
    // Not won, and not in play.
    void Reset();

    RewardType PrizeType = RewardType::Money;
    BigDouble Amount;
    bool IsComplete = false;

private:
    Ref<Label> _amountLabel;
    Ref<AnimationSequencer> _completedAnimation;
    Ref<AnimationSequencer> _repeatingActiveAnimation;
};

} // namespace zt
