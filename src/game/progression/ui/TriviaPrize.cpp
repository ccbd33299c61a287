/*
 * Shows one prize's amount and switches its two animations between idle, in play and won;
 * completing or resetting it also takes it out of play.
 */
#include "game/progression/ui/TriviaPrize.h"

#include "engine/tween/AnimationSequencer.h"

namespace zt {

void TriviaPrize::Describe(Fields& fields) { FIELDS(_amountLabel, _completedAnimation, _repeatingActiveAnimation); }

void TriviaPrize::Initialize(RewardType type, BigDouble amount) {
    PrizeType = type;
    Amount = amount;
    _amountLabel->SetText(amount.ToString());
}

void TriviaPrize::SetInPlay(bool inPlay) {
    // Rewinding comes first in both cases: for false it is the only thing that ends the repeating
    // animation.
    _repeatingActiveAnimation->Rewind();
    if (inPlay) _repeatingActiveAnimation->Play();
}

void TriviaPrize::Complete() {
    SetInPlay(false);
    _completedAnimation->Play();
    IsComplete = true;
}

void TriviaPrize::Reset() {
    SetInPlay(false);
    _completedAnimation->Rewind();
    IsComplete = false;
}

} // namespace zt
