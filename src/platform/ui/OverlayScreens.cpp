/*
 * Builds a new screen from its text template for each request and passes on the question and the
 * reply; the screen closes itself when answered.
 */
#include "platform/ui/OverlayScreens.h"

#include "engine/scene/Prefab.h"
#include "platform/ui/AdvertCard.h"
#include "platform/ui/ConsentLayer.h"
#include "platform/ui/QuestionSheet.h"

namespace zt {
namespace {

template <class T>
Ref<T> Create(const std::string& name) {
    return Prefab::FromText("platform/" + name).Instantiate<T>(nullptr);
}

} // namespace

void OverlayScreens::AskConsent(const std::vector<ConsentChoice>& choices, Reply<ConsentResponse> answered) {
    Create<ConsentLayer>("ConsentLayer")->Open(choices, answered);
}

void OverlayScreens::Ask(const Sheet& sheet, Reply<bool> confirmed) {
    // The kind selects the template, so SignIn opens "platform/SignInSheet"; a new kind needs a
    // template named this way.
    Create<QuestionSheet>(EnumName(sheet.Kind) + "Sheet")->Open(sheet, confirmed);
}

void OverlayScreens::PlayAdvert(float seconds, Reply<bool> watchedThrough) {
    Create<AdvertCard>("AdvertCard")->Open(seconds, watchedThrough);
}

} // namespace zt
