#pragma once

#include "game/inventory/config/Character.h"

namespace zt {

class AudioAsset;

class MusclePrototype : public Character {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    std::string GetRandomGivenName() const;

    float BaseForce = 1;
    std::vector<Ref<AudioAsset>> CheerClipsByTier;
    // Of the arms, which are drawn apart from the skins so that they can follow the crank.
    Color SkinTone;

private:
    std::vector<std::string> m_givenNames;
};

} // namespace zt
