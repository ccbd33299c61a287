/*
 * Converts basic values and the engine's own small types between JSON and C++ variables. Each
 * ReadValue overload takes its value from a Reader, whose checks throw an error that names the
 * place, and each WriteValue hands its value to a Writer. Scalars need a single call; big numbers,
 * dates and time spans pass through small private records and so through ReadRecord and
 * WriteRecord; geometry passes through a list of floats.
 */
#include <nlohmann/json.hpp>

#include "base/BigDouble.h"
#include "base/DateTime.h"
#include "base/Version.h"
#include "engine/assets/Fields.h"

namespace zt {
namespace {

// The stored form of a BigDouble. FIELDS turns the member names into the stored keys, so renaming
// a member changes the save format.
struct BigDoubleParts {
    void Describe(Fields& fields) { FIELDS(mantissa, exponent); }
    double mantissa = 0;
    int64_t exponent = 0;
};

// The stored form that DateTime and TimeSpan share; here too the member name is the stored key.
struct Ticks {
    void Describe(Fields& fields) { FIELDS(ticks); }
    int64_t ticks = 0;
};

// A bare number becomes a list of one, which the list reader would refuse. In content the text "4
// 8" gives {4, 8}. Null gives an empty list, so callers must check the size before they index.
std::vector<float> ReadFloats(const Reader& reader) {
    if (reader.Value().is_number()) return {static_cast<float>(reader.AsDouble())};
    std::vector<float> numbers;
    ReadValue(reader, numbers);
    return numbers;
}

// Content spells these types as text; saves keep their ticks.
template <class T>
void ReadTextOrTicks(const Reader& reader, T& value, T (*fromTicks)(int64_t)) {
    if (reader.IsText()) return reader.Try([&] { value = T::Parse(reader.AsText()); });
    // Null, or a record without the key, leaves zero ticks, unless the context is whole: then
    // ReadFields fails.
    Ticks stored;
    ReadRecord(reader, stored);
    value = fromTicks(stored.ticks);
}

} // namespace

void ReadValue(const Reader& reader, bool& value) { value = reader.AsBool(); }
// AsInteger has already refused whatever does not fit in 32 bits, so the cast loses nothing:
// 2147483648 fails.
void ReadValue(const Reader& reader, int& value) { value = static_cast<int>(reader.AsInteger(INT32_MIN, INT32_MAX)); }
void ReadValue(const Reader& reader, int64_t& value) { value = reader.AsInteger(INT64_MIN, INT64_MAX); }
void ReadValue(const Reader& reader, float& value) { value = static_cast<float>(reader.AsDouble()); }
void ReadValue(const Reader& reader, double& value) { value = reader.AsDouble(); }
void ReadValue(const Reader& reader, std::string& value) { value = reader.AsText(); }

void WriteValue(const Writer& writer, const bool& value) { writer.SetBool(value); }
void WriteValue(const Writer& writer, const int& value) { writer.SetInteger(value); }
void WriteValue(const Writer& writer, const int64_t& value) { writer.SetInteger(value); }
void WriteValue(const Writer& writer, const float& value) { writer.SetFloat(value); }
void WriteValue(const Writer& writer, const double& value) { writer.SetDouble(value); }
void WriteValue(const Writer& writer, const std::string& value) { writer.SetText(value); }

void ReadValue(const Reader& reader, BigDouble& value) {
    // Only content may give a plain number. In a save it goes on to ReadRecord, which expects an
    // object and fails.
    if (reader.Context().isContent && reader.Value().is_number()) return void(value = reader.AsDouble());
    if (reader.IsText()) {
        reader.Try([&] { value = BigDouble::Parse(reader.AsText()); });
    } else {
        BigDoubleParts parts;
        ReadRecord(reader, parts);
        value = BigDouble::FromParts(parts.mantissa, parts.exponent);
    }
    // A mantissa can arrive as NaN or infinity, because AsDouble also takes those as text.
    if (reader.Context().isWhole && !value.IsFinite()) reader.Fail("the number is not finite");
}

void WriteValue(const Writer& writer, const BigDouble& value) {
    WriteRecord(writer, BigDoubleParts{value.Mantissa(), value.Exponent()});
}

void ReadValue(const Reader& reader, DateTime& value) {
    // The type is spelled out because T cannot be deduced from a lambda; once it is known, the
    // lambda converts to the function pointer.
    ReadTextOrTicks<DateTime>(reader, value, [](int64_t ticks) { return DateTime(ticks); });
}

void ReadValue(const Reader& reader, TimeSpan& value) {
    ReadTextOrTicks<TimeSpan>(reader, value, [](int64_t ticks) { return TimeSpan::FromTicks(ticks); });
}

void WriteValue(const Writer& writer, const DateTime& value) { WriteRecord(writer, Ticks{value.Ticks()}); }
void WriteValue(const Writer& writer, const TimeSpan& value) { WriteRecord(writer, Ticks{value.Ticks()}); }

void ReadValue(const Reader& reader, Version& value) {
    reader.Try([&] { value = Version::Parse(reader.AsText()); });
}

void WriteValue(const Writer& writer, const Version& value) { writer.SetText(value.ToString()); }

void ReadValue(const Reader& reader, Vec2& value) {
    auto n = ReadFloats(reader);
    if (n.empty() || n.size() > 2) reader.Fail("expected \"x y\", or one number for both");
    // With one number, front and back are the same element: "3" gives {3, 3} and "3 5" gives {3,
    // 5}.
    value = {n.front(), n.back()};
}

void ReadValue(const Reader& reader, Rect& value) {
    auto n = ReadFloats(reader);
    if (n.size() != 4) reader.Fail("expected \"x y width height\"");
    value = {n[0], n[1], n[2], n[3]};
}

void ReadValue(const Reader& reader, Edges& value) {
    auto n = ReadFloats(reader);
    if (n.empty() || n.size() == 3 || n.size() > 4) {
        reader.Fail("expected \"all\", \"vertical horizontal\" or \"top right bottom left\"");
    }
    // The remainder repeats a short list. "4 8" takes n[0], n[1], n[0] and the last: 4 for top and
    // bottom, 8 for right and left. One number fills all four sides. An empty list must have
    // failed before this, as the size is the divisor.
    value = {n[0], n[1 % n.size()], n[2 % n.size()], n.back()};
}

void ReadValue(const Reader& reader, Color& value) {
    auto color = Color::TryParse(reader.AsText());
    if (!color) reader.Fail("\"" + reader.AsText() + "\" is not a colour");
    value = *color;
}

// Geometry is written as an array in the order its reader takes, because outside content a list in
// the form of text is refused.
void WriteValue(const Writer& writer, const Vec2& v) { WriteValue(writer, std::vector{v.x, v.y}); }
void WriteValue(const Writer& writer, const Rect& v) { WriteValue(writer, std::vector{v.x, v.y, v.width, v.height}); }
void WriteValue(const Writer& writer, const Edges& v) {
    WriteValue(writer, std::vector{v.top, v.right, v.bottom, v.left});
}
// Colours are read but not saved. Codec.h declares both directions for each type in its list, so
// this one reports the attempt at run time.
void WriteValue(const Writer&, const Color&) { Writer::FailUnsavable(typeid(Color)); }

} // namespace zt
