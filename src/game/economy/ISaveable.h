#pragma once

#include "engine/Prelude.h"

namespace zt {

class InjectableObjectSettings;
class Location;

// The base of a location service's saved record.
struct ISavedProperties : Record {};

struct ISaveablePayload {
    virtual ~ISaveablePayload() = default;
};

struct LocationSaveablePayload : ISaveablePayload {
    LocationSaveablePayload(std::shared_ptr<ISavedProperties> savedProperties, Ref<zt::Location> location)
        : SavedProperties(std::move(savedProperties)), Location(location) {}

    // None in a fresh location.
    std::shared_ptr<ISavedProperties> SavedProperties;
    Ref<zt::Location> Location;
};

// A plain service that a location creates by its registered type name, so an implementation is also a Record.
// It is loaded each time the location's scene is, and disposed each time the scene goes.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void SetInjectableSettings(InjectableObjectSettings* settings) = 0;
    virtual bool LoadAndInitialize(const ISaveablePayload& payload) = 0;
    virtual std::shared_ptr<ISavedProperties> GetSavedProperties() = 0;
    virtual void Dispose() = 0;
};

class IPrestigeResetable {
public:
    virtual ~IPrestigeResetable() = default;
    virtual void Reset() = 0;
};

} // namespace zt
