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
    void ClearCache() { _localizedStringsCache.Clear(); }

    // The argument lists count by identity, not by content.
    struct CacheKey {
        auto operator<=>(const CacheKey&) const = default;

        std::string TableRef;
        int64_t KeyID;
        MixedLocalizationArguments MixedArgs;
    };

    template <class T>
    class LocalizedCache {
    public:
        const T* TryGet(const std::string& table, int64_t keyId, const MixedLocalizationArguments& args) const {
            auto found = _mixedLocalizationArguments.find({table, keyId, args});
            return found == _mixedLocalizationArguments.end() ? nullptr : &found->second;
        }
        void AddOrUpdate(const std::string& table, int64_t keyId, const MixedLocalizationArguments& args, T value) {
            _mixedLocalizationArguments[{table, keyId, args}] = std::move(value);
        }
        void Clear() { _mixedLocalizationArguments.clear(); }

    private:
        std::map<CacheKey, T> _mixedLocalizationArguments;
    };

private:
    void Start() override;

    LocalizedCache<std::string> _localizedStringsCache;
};

} // namespace zt
