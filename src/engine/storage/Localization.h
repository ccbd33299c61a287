#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"

namespace zt {

// One entry of a string table. Content names it as "Table/key", and it must exist in the default locale.
struct LocalizedString {
    static LocalizedString FromText(std::string_view reference);

    bool IsEmpty() const { return Key.empty(); }
    // The same for the same key in every run.
    int64_t KeyID() const;
    // In the selected locale; empty if no entry is named.
    std::string Text(const std::vector<std::string>& arguments = {}) const;
    bool operator==(const LocalizedString&) const = default;

    std::string Table;
    std::string Key;
};

// The string tables: every assets/text/<locale>/*.json, each {"Table": {"key": "text"}}, merged.
namespace Localization {

inline constexpr char DEFAULT_LOCALE[] = "en";

std::vector<std::string> AvailableLocales();
const std::string& SelectedLocale();
// Throws unless the locale is available.
void SelectLocale(const std::string& code);
Event<std::string>& SelectedLocaleChanged();

// Looks in the selected locale ("pt-BR"), its language ("pt"), then the default one; an entry that none has shows its
// key. The arguments fill "{0}", "{1}"...
std::string GetString(std::string_view table, std::string_view key, const std::vector<std::string>& arguments = {});

} // namespace Localization
} // namespace zt
