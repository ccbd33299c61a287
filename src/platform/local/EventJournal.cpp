/*
 * Writes service calls to a file as JSON, one object to a line, and keeps the file within a size
 * limit by moving it aside. Line breaks inside values are escaped by the JSON library, so a record
 * never spreads over several lines.
 */
#include "platform/local/EventJournal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Time.h"

namespace zt {
namespace {

nlohmann::ordered_json ToObject(const EventParameters& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // The visit keeps numbers as JSON numbers and text as strings. If a name occurs twice, the
        // later value replaces the earlier one.
        std::visit([&](const auto& value) { object[parameter.Name] = value; }, parameter.Value);
    }
    return object;
}

// What the player typed may not be valid UTF-8.
std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

std::string ParametersToJson(const EventParameters& parameters) { return Dump(ToObject(parameters)); }

bool AppendToJournal(const std::string& path, int64_t maxBytes, const ServiceCall& call) {
    std::string line = Dump({{"time", Time::UtcNow().ToString()},
                             {"call", call.Operation},
                             {"name", call.Subject},
                             {"parameters", ToObject(call.Parameters)}}) +
                       "\n";
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // The new line counts towards the limit: with a limit of 100 and a file of 90 bytes, a line of
    // 10 is appended and one of 11 moves the file first. A file that does not exist yet sets the
    // error, which skips the move, and opening it below creates it.
    if (!error && int64_t(size + line.size()) > maxBytes) {
        std::filesystem::rename(path, path + ".1", error);
        if (error) return false;
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    // Flushing before the test lets a failed write show in the result instead of going unnoticed
    // in the buffer.
    return bool(file << line << std::flush);
}

} // namespace zt
