/*
 * Carries what a map popup needs from the caller to the popup, with a derived struct for each kind
 * of location.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

// What a popup of the world map shows. Its type chooses the popup.
struct MapLocationPopupData {
    explicit MapLocationPopupData(std::string header = {}) : Header(std::move(header)) {}
    // Being virtual, it lets typeid see the derived type through a base reference, which the
    // choice of popup depends on.
    virtual ~MapLocationPopupData() = default;

    std::string Header;
};

struct MapLocationActiveData : MapLocationPopupData {
    MapLocationActiveData(std::string header, bool isTheActive, std::function<void()> callback)
        : MapLocationPopupData(std::move(header)), IsTheActiveLocation(isTheActive), Callback(std::move(callback)) {}

    bool IsTheActiveLocation;
    std::function<void()> Callback;
};

struct MapLocationLockedData : MapLocationPopupData {
    explicit MapLocationLockedData(BigDouble prestigeToUnlock) : PrestigeToUnlock(prestigeToUnlock) {}

    BigDouble PrestigeToUnlock;
};

} // namespace zt
