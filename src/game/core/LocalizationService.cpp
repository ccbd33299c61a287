#include "game/core/LocalizationService.h"

#include "engine/storage/Preferences.h"

namespace zt {

void LocalizationService::Start() {
    std::string stored = Preferences::GetString("locale");
    if (Contains(Localization::AvailableLocales(), stored)) Localization::SelectLocale(stored);
    Localization::SelectedLocaleChanged().Subscribe(this, &LocalizationService::ClearCache);
}

std::string LocalizationService::GetLocalizedString(const LocalizedString& localizedString, bool isDynamic,
                                                    const MixedLocalizationArguments& mixedArgs) {
    CacheKey key{localizedString.Table, localizedString.KeyID(), mixedArgs};
    if (!isDynamic) {
        if (auto cached = _localizedStringsCache.find(key); cached != _localizedStringsCache.end())
            return cached->second;
    }

    // Each list is in index order; where both are given, the resolved arguments follow the others.
    std::vector<std::string> arguments;
    if (mixedArgs.HasArgsToResolve()) {
        for (const auto& argument : *mixedArgs.ArgumentsToResolveOrdered)
            arguments.push_back(Localization::GetString(localizedString.Table, argument.String));
    }
    if (mixedArgs.HasResolvedArgs()) {
        for (const auto& argument : *mixedArgs.ResolvedArgumentsOrdered) arguments.push_back(argument.String);
    }

    std::string text = localizedString.Text(arguments);
    if (!isDynamic) _localizedStringsCache[key] = text;
    return text;
}

} // namespace zt
