#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/storage/SaveFile.h"

namespace zt {
namespace {

constexpr char FILE_NAME[] = "settings.json";

struct PreferenceStore {
    PreferenceStore() {
        try {
            if (Json stored = file.Exists() ? ParseJson(file.LoadRaw()) : Json(); stored.is_object()) values = stored;
        } catch (const Error& error) {
            Log::Warning("The stored preferences are unreadable and start afresh: " + error.Message());
        }
        written = values;
    }

    ~PreferenceStore() {
        try {
            Write();
        } catch (const Error& error) {
            Log::HandledException(error);
        }
    }

    void Write() {
        if (values == written) return;
        file.SaveRaw(WriteJson(values));
        written = values;
    }

    SaveFile file = SaveFile::OnDisk(FILE_NAME);
    Json values = Json::object();
    Json written;
};

Json& Values() { return PerRun<PreferenceStore>().values; }

} // namespace

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    auto value = Values().find(key);
    return value != Values().end() && value->is_number_integer() ? value->get<int>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    auto value = Values().find(key);
    return value != Values().end() && value->is_string() ? value->get<std::string>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }
void Preferences::SetString(std::string_view key, std::string_view value) { Values()[std::string(key)] = value; }
void Preferences::DeleteKey(std::string_view key) { Values().erase(std::string(key)); }
void Preferences::Save() { PerRun<PreferenceStore>().Write(); }

} // namespace zt
