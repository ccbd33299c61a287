#pragma once

#include "engine/storage/Localization.h"
#include "game/core/LocalizationArguments.h"
#include "game/core/Singleton.h"

namespace zt {

// Localized texts with arguments, cached until the language changes.
class LocalizationService : public Singleton<LocalizationService> {
public:
    // A dynamic text has arguments that change with the game, and is not cached.
    std::string GetLocalizedString(const LocalizedString& localizedString, bool isDynamic = false,
                                   const MixedLocalizationArguments& mixedArgs = {});
    void ClearCache() { _localizedStringsCache.clear(); }

private:
    // The argument lists count by identity, not by content.
    struct CacheKey {
        auto operator<=>(const CacheKey&) const = default;

        std::string TableRef;
        int64_t KeyID;
        MixedLocalizationArguments MixedArgs;
    };

    void Start() override;

    std::map<CacheKey, std::string> _localizedStringsCache;
};

} // namespace zt
