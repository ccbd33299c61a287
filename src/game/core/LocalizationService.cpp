/*
 * Builds localized texts with their arguments filled in and caches those that are not dynamic.
 * Start selects the stored language and then has the cache cleared at each change of language.
 * Since the argument lists count by identity, a caller must pass the same lists again to hit the
 * cache; equal lists built anew make a new entry.
 */
#include "game/core/LocalizationService.h"

#include "engine/storage/Preferences.h"

namespace zt {

void LocalizationService::Start() {
    std::string stored = Preferences::GetString("locale");
    // A stored locale counts only while it is among the available ones; otherwise the selection
    // stays as it is.
    if (Contains(Localization::AvailableLocales(), stored)) Localization::SelectLocale(stored);
    Localization::SelectedLocaleChanged().Subscribe(this, &LocalizationService::ClearCache);
}

std::string LocalizationService::GetLocalizedString(const LocalizedString& localizedString, bool isDynamic,
                                                    const MixedLocalizationArguments& mixedArgs) {
    const std::string& table = localizedString.Table;
    int64_t keyId = localizedString.KeyID();
    if (!isDynamic) {
        if (const std::string* cached = _localizedStringsCache.TryGet(table, keyId, mixedArgs)) return *cached;
    }

    // Each list is in index order; where both are given, the resolved arguments follow the others.
    std::vector<std::string> arguments;
    // The order decides the argument numbers: with two arguments to resolve and one resolved, the
    // resolved one becomes number 2, counted from 0.
    if (mixedArgs.HasArgsToResolve()) {
        for (const auto& argument : *mixedArgs.ArgumentsToResolveOrdered)
            arguments.push_back(Localization::GetString(table, argument.String));
    }
    if (mixedArgs.HasResolvedArgs()) {
        for (const auto& argument : *mixedArgs.ResolvedArgumentsOrdered) arguments.push_back(argument.String);
    }

    std::string text = localizedString.Text(arguments);
    if (!isDynamic) _localizedStringsCache.AddOrUpdate(table, keyId, mixedArgs, text);
    return text;
}

} // namespace zt
