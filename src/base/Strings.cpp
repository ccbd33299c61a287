/*
 * Cuts, joins, searches and compares text byte by byte. Trim and Split return views into the
 * caller's text, which has to outlive them, while Join, ReplaceAll and ToLower build new strings.
 * Lower changes just A to Z, so other letters in UTF-8 match by their exact bytes.
 */
#include "base/Strings.h"

#include <algorithm>

namespace zt {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // With no separator left, min turns npos into the end of the text, and start then lands
        // past it, which ends the loop.
        size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at any position, so the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

int CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Counting the others gives 1 for the two
    // bytes C3 A9.
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace zt
