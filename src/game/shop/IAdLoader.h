#pragma once

#include "base/Event.h"

namespace zt {

// A menu that loads a rewarded advert of its own.
class IAdLoader {
public:
    virtual ~IAdLoader() = default;
    virtual bool CanShowAd() const = 0;

    Event<bool> CanShowAdStatusChanged;
};

} // namespace zt
