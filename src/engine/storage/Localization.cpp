/*
 * Loads the JSON files of the text assets into one map per locale, keyed by "table/key", and looks
 * texts up there. The maps, the selected locale and its change event sit in one StringTables
 * object, which PerRun supplies. GetString falls back from the selected locale to broader ones,
 * while LocalizedString checks references against the default locale.
 */
#include "engine/storage/Localization.h"

#include <map>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Reader.h"

namespace zt {
namespace {

std::string Reference(std::string_view table, std::string_view key) { return fmt::format("{}/{}", table, key); }

struct StringTables {
    StringTables() {
        for (const std::string& path : Assets::ListFiles("text", ".json")) AddFile(path);
    }

    void AddFile(const std::string& path) {
        // The second part of the path names the locale, so text/de/menu.json fills "de". Several
        // files may fill the same one.
        auto& texts = textsByLocale[std::string(Split(path, "/")[1])];
        ReadContext context{.source = "assets/" + path, .isContent = true};
        Json tables;
        Reader file(tables, context);
        file.Try([&] { tables = ParseJson(Assets::ReadFile(path)); });
        file.ForEachMember([&](const Reader& table, const Reader& entries) {
            entries.ForEachMember([&](const Reader& key, const Reader& text) {
                // emplace keeps the text that came first and reports false for a duplicate, which
                // is then failed at the place of the second.
                bool isNew = texts.emplace(Reference(table.AsText(), key.AsText()), text.AsText()).second;
                if (!isNew) text.Fail("another file has this entry too");
            });
        });
    }

    // The pointer leads into the map and is null when either the locale or the entry is absent.
    // Map nodes do not move, so later insertions leave it valid.
    const std::string* Find(const std::string& locale, const std::string& reference) const {
        auto texts = textsByLocale.find(locale);
        if (texts == textsByLocale.end()) return nullptr;
        auto text = texts->second.find(reference);
        return text == texts->second.end() ? nullptr : &text->second;
    }

    // The default locale has an entry from the start, so the initial selection exists even without
    // text files.
    std::map<std::string, std::map<std::string, std::string>> textsByLocale{{Localization::DEFAULT_LOCALE, {}}};
    std::string selected = Localization::DEFAULT_LOCALE;
    Event<std::string> selectionChanged;
};

StringTables& Tables() { return PerRun<StringTables>(); }

} // namespace

// Checks the default locale alone: a text that exists just in a translation is refused.
LocalizedString LocalizedString::FromText(std::string_view reference) {
    if (!Tables().Find(Localization::DEFAULT_LOCALE, std::string(reference))) {
        throw Error(ErrorKind::Content, fmt::format("there is no text \"{}\"", reference));
    }
    // Splits at the first slash, so "menu/quit/title" is the key "quit/title" in the table "menu".
    // A slash is certain, as each stored reference has one.
    size_t slash = reference.find('/');
    return {std::string(reference.substr(0, slash)), std::string(reference.substr(slash + 1))};
}

// Hashes the key without its table, so equal keys in two tables share an ID. The bytes are taken
// as unsigned, because sign extension would change the result for those above 127.
int64_t LocalizedString::KeyID() const {
    uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (unsigned char c : Key) hash = (hash ^ c) * 0x100000001b3;
    return static_cast<int64_t>(hash);
}

std::string LocalizedString::Text(const std::vector<std::string>& arguments) const {
    return IsEmpty() ? "" : Localization::GetString(Table, Key, arguments);
}

std::vector<std::string> Localization::AvailableLocales() {
    std::vector<std::string> codes;
    for (const auto& locale : Tables().textsByLocale) codes.push_back(locale.first);
    return codes;
}

const std::string& Localization::SelectedLocale() { return Tables().selected; }

void Localization::SelectLocale(const std::string& code) {
    if (!Tables().textsByLocale.contains(code)) throw Error(ErrorKind::Argument, "There is no locale " + code);
    // The new code is stored before the event is raised, so listeners that ask for texts get the
    // new locale. Selecting the current one again raises nothing.
    if (std::exchange(Tables().selected, code) != code) SelectedLocaleChanged().Raise(code);
}

Event<std::string>& Localization::SelectedLocaleChanged() { return Tables().selectionChanged; }

std::string Localization::GetString(std::string_view table, std::string_view key,
                                    const std::vector<std::string>& arguments) {
    const std::string& selected = SelectedLocale();
    std::string reference = Reference(table, key);
    // "pt-BR" is looked up as "pt-BR", then "pt", then the default. A code without a hyphen gives
    // itself twice, which costs one more lookup and changes nothing.
    for (const std::string& locale : {selected, selected.substr(0, selected.find('-')), std::string(DEFAULT_LOCALE)}) {
        const std::string* text = Tables().Find(locale, reference);
        if (!text) continue;
        std::vector<FormatArgument> places;
        for (const std::string& argument : arguments)
            places.push_back({&argument, &FormatArgument::Write<std::string>});
        // Without arguments the text is returned unformatted, so braces in it stay as they are.
        return places.empty() ? *text : FormatList(*text, places);
    }
    Log::Warning("There is no text " + reference);
    // The bare key is returned in place of the text, so a missing entry does not stop the caller.
    return std::string(key);
}

} // namespace zt
