/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying the look that the tags open
 * at that point ask for. The parser eats the text from the front: an accepted tag works on a stack
 * or adds one character, and anything else is decoded as a single character. Each kind of tag has
 * its own stack, so tags of different kinds may overlap without nesting. Presets are handed out as
 * pointers to constants, so they outlive the parser.
 */
#include "engine/render/text/RichText.h"

#include <cmath>

#include "base/Strings.h"

namespace zt::RichText {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
constexpr size_t MAX_TAG_LENGTH = 128;

// The plain outline is what every other material name gives.
constexpr TextPreset OUTLINE{std::nullopt, Color::FromBytes(67, 41, 58)};
constexpr std::pair<std::string_view, TextPreset> PRESETS[] = {
    {"ZureDuziv Gold", {Color::FromBytes(255, 214, 92), Color::FromBytes(110, 66, 20)}},
    {"ZureDuziv Silver", {Color::FromBytes(236, 241, 247), Color::FromBytes(72, 82, 104)}},
    {"ZureDuziv Green", {Color::FromBytes(160, 232, 120), Color::FromBytes(32, 86, 48)}},
    {"ZureDuziv Strong Gold", {Color::FromBytes(255, 190, 30), Color::FromBytes(92, 42, 10)}},
    {"ZureDuziv Strong Blue", {Color::FromBytes(110, 204, 255), Color::FromBytes(20, 52, 112)}},
};

// Takes one character off the front. A malformed byte gives the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xc2 || lead > 0xf4) return REPLACEMENT;
    // The bytes 0xe2 0x82 0xac have 2 following: the lead keeps its low 4 bits, 2, and the code
    // grows to 0x82 and then to 0x20ac.
    int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    char32_t code = lead & (0x3f >> following);
    for (; following > 0; --following) {
        // The byte that breaks the sequence is not taken, so it is decoded next as a character of
        // its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned LEADS[] = {0, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(LEADS[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
}

// What is in quotes, or else the first word.
std::string_view TagValue(std::string_view text) {
    text = Trim(text);
    // Without a closing quote, find gives npos and the rest of the text is the value. A name with
    // a space in it needs quotes, or it is cut there.
    if (text.starts_with('"')) return text.substr(1, text.find('"', 1) - 1);
    return text.substr(0, text.find(' '));
}

// The values of the open tags of one kind.
template <class T>
struct TagStack {
    // False for a value that could not be read, which makes the whole tag show as text.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    // True even with nothing open, so a stray closing tag vanishes instead of showing.
    bool Close() {
        if (!values.empty()) values.pop_back();
        return true;
    }
    std::optional<T> Top() const { return values.empty() ? std::optional<T>() : values.back(); }

    std::vector<T> values;
};

struct Size {
    float units = 0;
    float factor = 1;
};

// "150%" gives a factor of 1.5 and no units, and "20" gives 32 units. Only the innermost size
// counts, so nested percentages do not multiply.
std::optional<Size> ParseSize(std::string_view value) {
    bool percent = value.ends_with('%');
    auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
    // The negated comparison refuses NaN too.
    if (!number || !(*number > 0) || !std::isfinite(*number)) return {};
    return percent ? Size{0, *number / 100} : Size{*number * SIZE_FACTOR, 1};
}

std::optional<TextAlign> ParseAlign(std::string_view value) {
    if (EqualsIgnoreCase(value, "left")) return TextAlign::Left;
    if (EqualsIgnoreCase(value, "center")) return TextAlign::Center;
    if (EqualsIgnoreCase(value, "right")) return TextAlign::Right;
    return {};
}

// Never null, so a material tag is accepted whatever its name. Unlike tag names, preset names must
// match in case.
const TextPreset* FindPreset(std::string_view name) {
    for (const auto& preset : PRESETS) {
        if (preset.first == name) return &preset.second;
    }
    return &OUTLINE;
}

class Parser {
public:
    std::vector<RichCharacter> Run(std::string_view text, bool tags) {
        // Each character added uses up at least one byte, so the list never has to grow.
        _characters.reserve(text.size());
        while (!text.empty()) {
            // A refused tag gives up only its opening bracket, so a real tag further on is still
            // found. The length limit also bounds the search for the closing bracket.
            size_t end = tags && text.front() == '<' ? text.substr(0, MAX_TAG_LENGTH).find('>') : text.npos;
            if (end != text.npos && ApplyTag(Trim(text.substr(1, end - 1)))) {
                text.remove_prefix(end + 1);
            } else if (char32_t code = TakeCharacter(text); code != '\r') {
                // Dropping carriage returns leaves a single line feed for a CR LF pair.
                Add(code == '\t' ? ' ' : code);
            }
        }
        return std::move(_characters);
    }

private:
    bool Add(char32_t code, Sprite sprite = {}) {
        Size size = _sizes.Top().value_or(Size{});
        _characters.push_back({code, sprite, _colors.Top(), size.units, size.factor, _bold.Top().has_value(),
                               _aligns.Top(), _presets.Top().value_or(nullptr)});
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        size_t equals = tag.find('=');
        std::string name = ToLower(Trim(tag.substr(0, equals)));
        if (equals == tag.npos) {
            if (name == "br" || name == "br/" || name == "br /") return Add('\n');
            if (name == "b") return _bold.Open(true);
            if (name == "/b") return _bold.Close();
            if (name == "/color") return _colors.Close();
            if (name == "/size") return _sizes.Close();
            if (name == "/align") return _aligns.Close();
            if (name == "/material") return _presets.Close();
            return false;
        }
        std::string_view value = TagValue(tag.substr(equals + 1));
        if (name == "color") return _colors.Open(Color::TryParse(value));
        if (name == "size") return _sizes.Open(ParseSize(value));
        if (name == "align") return _aligns.Open(ParseAlign(value));
        if (name == "material") return _presets.Open(FindPreset(value));
        if (name != "sprite") return false;
        Sprite sprite = Sprite::Find("text/" + std::string(value));
        if (!sprite) sprite = Sprite::Find("text/" + ToLower(value));
        // A picture has code 0, so no test for a space or line feed takes it for one.
        return sprite && Add(0, sprite);
    }

    std::vector<RichCharacter> _characters;
    TagStack<bool> _bold;
    TagStack<Color> _colors;
    TagStack<Size> _sizes;
    TagStack<TextAlign> _aligns;
    TagStack<const TextPreset*> _presets;
};

} // namespace

std::vector<RichCharacter> Parse(std::string_view text) { return Parser().Run(text, true); }
std::vector<RichCharacter> Literal(std::string_view text) { return Parser().Run(text, false); }

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const RichCharacter& character : Parse(text)) {
        if (!character.sprite) AppendUtf8(plain, character.code);
    }
    return plain;
}

} // namespace zt::RichText
