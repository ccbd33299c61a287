#pragma once

#include "engine/Prelude.h"
#include "game/core/Singleton.h"

namespace zt {

class Animator;
class Location;

ZT_ENUM(GuideElements, Undefined = -1, CrankWheel, MuscleArea, BuyButton, CrankJuiceMachine);

// Highlights what a new player should do next in the plant, through the animator parameter "GuideActive".
class GuideManager : public Singleton<GuideManager> {
public:
    void Register(GuideElements element, Animator* animator);
    void Unregister(GuideElements element, Animator* animator);
    void SetGuideState(GuideElements element, bool active);

private:
    void Start() override;
    void OnActiveLocationChanging();
    void OnActiveLocationChanged(Location* location);
    Task<> Poll();
    std::vector<GuideElements> ElementsToHighlight() const;

    OrderedMap<GuideElements, std::vector<Ref<Animator>>> _animatorsByGuideElement;
    Ref<Location> _location;
    Routine _guideCoroutine;
};

} // namespace zt
