/*
 * Fades a map card in and out through its canvas group, places it on the screen and fills it with
 * data. Each fade raises a flag for as long as it runs, so that a caller can ask IsAnimating
 * before it starts another. The two kinds of card cast the data to their own type, and on a
 * mismatch log an error and keep their old contents.
 */
#include "game/world/map/PopupMapLocation.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace zt {
namespace {

constexpr float FADE_SECONDS = 0.3f;

} // namespace

void PopupMapLocation::Describe(Fields& fields) { FIELDS(_canvasGroup); }

Task<> PopupMapLocation::AnimateOpenAsync() {
    _isAnimatingOpen = true;
    _canvasGroup->SetAlpha(0);
    // The card catches clicks from the start of the fade, not only once it is opaque.
    _canvasGroup->SetBlocksRaycasts(true);
    co_await Tweens::Fade(_canvasGroup, 1, FADE_SECONDS);
    _isAnimatingOpen = false;
}

Task<> PopupMapLocation::AnimateCloseAsync() {
    _isAnimatingClose = true;
    co_await Tweens::Fade(_canvasGroup, 0, FADE_SECONDS);
    // The fade changes the alpha alone. Without this the invisible card would go on blocking
    // clicks on the map.
    Close();
    _isAnimatingClose = false;
}

void PopupMapLocation::Close() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
}

void PopupMapLocation::SetByWorldPos(Vec2 worldPos) {
    // The result fits the camera's present position only, so a moving camera calls for a new call.
    GetObject().SetPosition(Camera::Main()->WorldToScreenPoint(worldPos));
}

void PopupMapLocationActive::Describe(Fields& fields) {
    PopupMapLocation::Describe(fields);
    FIELDS(_locationName, _goToLocationButton);
}

void PopupMapLocationActive::UpdateData(const MapLocationPopupData& data) {
    auto* active = dynamic_cast<const MapLocationActiveData*>(&data);
    if (!active) return Log::Error("Wrong Data!");
    _locationName->SetText(active->Header);
    // Comes before the new subscription, so that a refilled card keeps no handler of its earlier
    // data, even when the new data has no callback.
    _goToLocationButton->Clicked.Unsubscribe(this);
    _goToLocationButton->SetActive(!active->IsTheActiveLocation);
    if (!active->IsTheActiveLocation && active->Callback)
        _goToLocationButton->Clicked.Subscribe(this, active->Callback);
}

void PopupMapLocationLocked::Describe(Fields& fields) {
    PopupMapLocation::Describe(fields);
    FIELDS(_text);
}

void PopupMapLocationLocked::UpdateData(const MapLocationPopupData& data) {
    auto* locked = dynamic_cast<const MapLocationLockedData*>(&data);
    if (!locked) return Log::Error(Format("Wrong Data!: {0}", ClassName(typeid(data))));
    _text->SetText(Format("unlock with prestige: {0}", locked->PrestigeToUnlock));
}

} // namespace zt
