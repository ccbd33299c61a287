/*
 * Turns text into a Version and back: TryParse gives none for bad text, Parse throws instead, and
 * ToString leaves out missing parts.
 */
#include "base/Version.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Strings.h"

namespace zt {

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    for (size_t index = 0; index < version._parts.size(); ++index) {
        size_t dot = text.find('.');
        auto part = ParseNumber<int>(Trim(text.substr(0, dot)));
        // A negative number would pass for a missing part, which is stored as -1.
        if (!part || *part < 0) return {};
        version._parts[index] = *part;
        // No dot means that this was the last part. At index 0 the text is a lone number such as
        // "7", which is refused.
        if (dot == std::string_view::npos) return index > 0 ? std::optional(version) : std::nullopt;
        text.remove_prefix(dot + 1);
    }
    // Reached when a dot follows the fourth part, as in "1.2.3.4.5".
    return {};
}

Version Version::Parse(std::string_view text) {
    if (auto version = TryParse(text)) return *version;
    throw Error(ErrorKind::Format, Format("'{0}' is not a version of two to four parts", text));
}

std::string Version::ToString() const {
    std::vector<std::string> parts;
    for (int part : _parts) {
        if (part >= 0) parts.push_back(std::to_string(part));
    }
    return Join(parts, ".");
}

} // namespace zt
