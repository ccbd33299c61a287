#pragma once

#include "engine/Prelude.h"
#include "game/inventory/CharacterType.h"

namespace zt {

struct SkinSettings;

// Somebody who wears items. An implementation is also an Object.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    // The key that items are assigned under.
    virtual std::string ID() const = 0;
    virtual CharacterType GetCharacterType() const = 0;
    // Recomputes what depends on the worn items, then raises UpdateStateRequest.
    virtual void UpdateState() = 0;
    virtual int Level() const = 0;
    virtual int CurrentLocationID() const = 0;
    virtual bool IsActive() const = 0;
    virtual const SkinSettings& GetSkinSettings() const = 0;

    Event<> UpdateStateRequest;
};

} // namespace zt
