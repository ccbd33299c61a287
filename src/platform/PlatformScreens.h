#pragma once

#include "platform/Consent.h"
#include "platform/PlatformSettings.h"

namespace zt {

struct ConsentChoice {
    ConsentTopic Topic;
    bool Granted = false;
};

ZT_ENUM(SheetKind, Purchase, SignIn, Review, AdConsent);

// A yes-or-no question. Its wording is in its template; the item and the price fill in a purchase.
struct Sheet {
    SheetKind Kind = SheetKind::Purchase;
    std::string Item;
    std::string Price;
};

// What the local services put in front of the player. Each screen answers exactly once, as it closes.
class IPlatformScreens {
public:
    virtual ~IPlatformScreens() = default;

    virtual void AskConsent(const std::vector<ConsentChoice>& choices, Reply<ConsentResponse> answered) = 0;
    virtual void Ask(const Sheet& sheet, Reply<bool> confirmed) = 0;
    virtual void PlayAdvert(float seconds, Reply<bool> watchedThrough) = 0;
};

} // namespace zt
