/*
 * Fills the places of a format text from left to right. Doubled braces shrink to one, a single
 * closing brace is copied, and each argument's own write function makes its text from the pattern
 * after the colon.
 */
#include "base/Format.h"

#include "base/Error.h"
#include "base/Strings.h"

namespace zt {

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        char c = format[at];
        bool isDoubledBrace = (c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c;
        if (isDoubledBrace) ++at;
        if (isDoubledBrace || c != '{') {
            text += c;
            continue;
        }

        size_t close = format.find('}', at);
        std::string_view place = format.substr(at + 1, close - at - 1);
        size_t colon = place.find(':');
        // "{1:0.#}" gives index 1 and pattern "0.#"; without a colon the whole place is the index.
        auto index = ParseNumber<size_t>(place.substr(0, colon));
        // An unclosed place runs to the end of the text, so the message can still quote it.
        if (close == std::string_view::npos || !index || *index >= arguments.size()) {
            throw Error(ErrorKind::Format, Format("No argument for '{0}' in \"{1}\"", place, format));
        }
        const FormatArgument& argument = arguments[*index];
        text += argument.write(argument.value, colon == std::string_view::npos ? "" : place.substr(colon + 1));
        at = close;
    }
    return text;
}

} // namespace zt
