/*
 * Holds the preferences as one JSON object in memory, read from its file when the store is
 * constructed. Getters and setters touch only that object; the file changes when Save or the
 * store's destructor finds a difference from what was last read or written. A file that fails to
 * load is copied aside first, and if that fails too, writing is switched off for the rest of the
 * run.
 */
#include "engine/storage/Preferences.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/storage/SaveFile.h"

namespace zt {
namespace {

constexpr char FILE_NAME[] = "settings.json";

struct PreferenceStore {
    PreferenceStore() {
        // Declared outside the try so the handler can tell the failures apart: still empty when
        // the read failed, filled when only the parsing did.
        std::optional<std::string> text;
        try {
            if (!file.Exists()) return;
            text = file.LoadRaw();
            Json stored = ParseJson(*text);
            if (!stored.is_object()) throw Error(ErrorKind::Format, "it is not one object");
            // Both copies start equal, so a run that changes nothing writes nothing.
            written = values = std::move(stored);
        } catch (const Error& error) {
            KeepAside(text, error);
        }
    }

    ~PreferenceStore() {
        // An exception leaving a destructor would end the program, so a failed last write is only
        // logged.
        try {
            Write();
        } catch (const Error& error) {
            Log::HandledException(error);
        }
    }

    // Written over, a damaged file would take its consent answers, receipts and pending purchases with it, where
    // they may yet be recovered by hand.
    void KeepAside(const std::optional<std::string>& text, const Error& error) {
        try {
            // With no text there is nothing to copy, so this jumps to the handler below, which
            // forbids writing.
            if (!text) throw error;
            SaveFile aside = SaveFile::OnDisk(SaveFile::FreeNameAside(FILE_NAME, "damaged"));
            aside.SaveRaw(*text);
            trouble = "Your settings couldn't be read. They are kept as " + aside.Name() +
                      ", and the game starts with fresh ones.";
            Log::Warning(trouble + " " + error.Message());
        } catch (const Error& keeping) {
            isWritable = false;
            Log::Warning("The settings could not be read, and are left as they are for this run: " + keeping.Message());
        }
    }

    void Write() {
        // Whole objects are compared, so a value changed and then set back costs no write.
        if (values == written || !isWritable) return;
        file.SaveRaw(WriteJson(values));
        // Reached only when SaveRaw did not throw; after a failure the difference remains and the
        // next call tries again.
        written = values;
    }

    SaveFile file = SaveFile::OnDisk(FILE_NAME);
    Json values = Json::object();
    Json written = Json::object();
    bool isWritable = true;
    std::string trouble;
};

PreferenceStore& Store() { return PerRun<PreferenceStore>(); }
Json& Values() { return Store().values; }

} // namespace

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    auto value = Values().find(key);
    if (value == Values().end() || !value->is_number_integer()) return fallback;
    // A number that an int cannot hold is of another kind, not one to be cut down to some other count.
    bool fits = value->is_number_unsigned() ? std::in_range<int>(value->get<uint64_t>())
                                            : std::in_range<int>(value->get<int64_t>());
    // With a 32-bit int, a stored 3000000000 does not fit and yields the fallback.
    return fits ? value->get<int>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    auto value = Values().find(key);
    return value != Values().end() && value->is_string() ? value->get<std::string>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }
void Preferences::SetString(std::string_view key, std::string_view value) { Values()[std::string(key)] = value; }
void Preferences::DeleteKey(std::string_view key) { Values().erase(std::string(key)); }
void Preferences::Save() { Store().Write(); }
const std::string& Preferences::Trouble() { return Store().trouble; }

} // namespace zt
