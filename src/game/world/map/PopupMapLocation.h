/*
 * Declares the base card, which owns the fades, the flags and the position, and two cards that
 * differ in the data they accept and the widgets they fill.
 */
#pragma once

#include "game/world/map/MapLocationPopupData.h"

namespace zt {

// A card that fades in over an object of the world map.
class PopupMapLocation : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsAnimating() const { return _isAnimatingOpen || _isAnimatingClose; }
    // False during a fade, when the alpha lies between 0 and 1.
    bool IsOpen() const { return _canvasGroup->Alpha() == 1; }

    virtual void UpdateData(const MapLocationPopupData& data) = 0;
    Task<> AnimateOpenAsync();
    Task<> AnimateCloseAsync();
    void Close();
    void SetTarget(GameObject* target) { Target = target; }
    void SetByWorldPos(Vec2 worldPos);
    void Destroy() { GetObject().Destroy(); }

    // Only remembered here. The card does not follow it by itself: SetByWorldPos has to be given
    // the position.
    Ref<GameObject> Target;

private:
    Ref<CanvasGroup> _canvasGroup;
    bool _isAnimatingOpen = false;
    bool _isAnimatingClose = false;
};

// Takes MapLocationActiveData, and hides its button for the location that is already active.
class PopupMapLocationActive : public PopupMapLocation {
public:
    void Describe(Fields& fields) override;
    void UpdateData(const MapLocationPopupData& data) override;

private:
    Ref<Label> _locationName;
    Ref<Button> _goToLocationButton;
};

class PopupMapLocationLocked : public PopupMapLocation {
public:
    void Describe(Fields& fields) override;
    void UpdateData(const MapLocationPopupData& data) override;

private:
    Ref<Label> _text;
};

} // namespace zt
