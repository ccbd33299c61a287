/*
 * Describes a kind of muscle, marks it as one after loading, and draws the given names for new
 * hires.
 */
#include "game/plant/config/MusclePrototype.h"

#include "base/Random.h"
#include "game/hud/config/AudioAsset.h"

namespace zt {

void MusclePrototype::Describe(Fields& fields) {
    Character::Describe(fields);
    FIELDS(BaseForce, m_givenNames, CheerClipsByTier, SkinTone);
}

void MusclePrototype::OnLoaded() {
    Character::OnLoaded();
    // Set after the base has loaded, so it overrides any type set there.
    CharacterType = zt::CharacterType::Muscle;
}

std::string MusclePrototype::GetRandomGivenName() const { return Chance().Pick(m_givenNames); }

} // namespace zt
