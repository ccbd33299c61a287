/*
 * Reads one JSON value with checks, and walks down lists and objects by making a child Reader for
 * each element or member. The shared context decides whether the rules of content or of saves
 * apply. Each child points to its parent, and from that chain Fail builds the path in its message.
 * Readers own nothing and are handed to callbacks that must finish with them before they return.
 */
#include "engine/assets/Reader.h"

#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Binding.h"

namespace zt {
namespace {

// The value must be a string, or get_ref throws the library's own error without a path; check
// IsText first.
const std::string& TextOf(const Json& value) { return value.get_ref<const std::string&>(); }

// Looks only at the first character that is not blank. Whether the rest is valid JSON shows when
// Unfolded parses it.
bool SpellsJson(const Json& value) {
    if (!value.is_string()) return false;
    std::string_view text = Trim(TextOf(value));
    return text.starts_with('[') || text.starts_with('{');
}

} // namespace

// Stores references and a view, so the value, context, name and parent must all outlive the
// reader.
Reader::Reader(const Json& value, const ReadContext& context, std::string_view name, const Reader* parent)
    : _value(value), _context(context), _name(name), _parent(parent) {}

bool Reader::IsNull() const { return _value.is_null() || (_context.isContent && IsText() && TextOf(_value) == "none"); }

bool Reader::IsText() const { return _value.is_string(); }

bool Reader::AsBool() const {
    if (_value.is_boolean()) return _value.get<bool>();
    if (IsText() && (TextOf(_value) == "true" || TextOf(_value) == "false")) return TextOf(_value) == "true";
    Fail("expected true or false");
}

int64_t Reader::AsInteger(int64_t min, int64_t max) const {
    std::optional<int64_t> number;
    if (IsText()) {
        number = ParseNumber<int64_t>(TextOf(_value));
    } else if (_value.is_number_integer() && (!_value.is_number_unsigned() || _value.get<uint64_t>() <= INT64_MAX)) {
        // An unsigned value above INT64_MAX would wrap here, so the condition leaves it out and it
        // fails as no whole number. So does 3.0, which JSON holds as a floating-point value.
        number = _value.get<int64_t>();
    }
    if (!number) Fail("expected a whole number");
    if (*number < min || *number > max) Fail("the number is out of range");
    return *number;
}

double Reader::AsDouble() const {
    if (_value.is_number()) return _value.get<double>();
    // Also how NaN and the infinities are stored.
    if (auto number = IsText() ? ParseNumber<double>(TextOf(_value)) : std::nullopt) return *number;
    Fail("expected a number");
}

std::string Reader::AsText() const {
    if (_value.is_null()) return {};
    if (!IsText()) Fail("expected a text");
    return TextOf(_value);
}

int Reader::AsEnum(const EnumInfo* names) const {
    // Text that spells a number, such as "2", skips the names and is read as an integer, as is any
    // value when no names are given.
    if (names && IsText() && !ParseNumber<int>(TextOf(_value))) {
        if (auto value = names->ValueOf(TextOf(_value))) return *value;
        // Case is ignored only after the exact lookup has failed, so names that differ only in
        // case stay distinct.
        for (const EnumInfo::Entry& entry : names->Entries()) {
            if (_context.isContent && EqualsIgnoreCase(entry.name, TextOf(_value))) return entry.value;
        }
        Fail("unknown value \"" + TextOf(_value) + "\"");
    }
    return static_cast<int>(AsInteger(INT32_MIN, INT32_MAX));
}

// In content the text "[1, 2]" is parsed and passed on as an array. The parsed tree lives only
// until `read` returns.
void Reader::Unfolded(const std::function<void(const Json&)>& read) const {
    if (!_context.isContent || !SpellsJson(_value)) return read(_value);
    Json parsed;
    Try([&] { parsed = ParseJson(TextOf(_value)); });
    // Called outside Try, so an error from an element keeps its own path and is not wrapped again.
    read(parsed);
}

void Reader::ForEachElement(const std::function<void(const Reader&)>& read) const {
    if (IsNull()) return;
    Unfolded([&](const Json& list) {
        if (list.is_string() && _context.isContent) {
            // "4 8" gives two readers holding the texts "4" and "8", each named by its word. The
            // temporary Json and its reader last only for this call.
            for (auto word : Split(TextOf(list), " ,\t\r\n")) read(Reader(Json(word), _context, word, this));
            return;
        }
        if (!list.is_array()) Fail("expected a list");
        for (size_t i = 0; i < list.size(); ++i) read(Reader(list[i], _context, std::to_string(i), this));
    });
}

void Reader::ForEachMember(const std::function<void(const Reader&, const Reader&)>& read) const {
    if (IsNull()) return;
    Unfolded([&](const Json& object) {
        if (!object.is_object()) Fail("expected an object");
        for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
            read(Reader(Json(key), _context, key, this), Reader(value, _context, key, this));
        }
    });
}

void Reader::ReadFields(const Fields& fields) const {
    std::vector<bool> isRead(fields.All().size());
    ForEachMember([&](const Reader&, const Reader& member) {
        if (const Field* field = fields.Find(member._name)) {
            // Find returns a pointer into the same vector, so the difference is the field's index:
            // the third field gives 2. The list must not grow while members are read.
            isRead[field - fields.All().data()] = true;
            field->Read(member);
        } else if (_context.isContent && !member._name.starts_with('$')) {
            member.Fail("unknown field");
        }
    });
    if (!_context.isWhole) return;
    // Unknown members may stay: a renamed one leaves its own name missing.
    for (size_t i = 0; i < isRead.size(); ++i) {
        // Null has no members, so in a whole save a null record fails at its first field.
        if (!isRead[i]) Fail(fmt::format("\"{}\" is missing", fields.All()[i].name));
    }
}

std::unique_ptr<Record> Reader::CreateNamedRecord() const {
    std::unique_ptr<Record> record;
    Unfolded([&](const Json& object) {
        // On a value that is not an object, find gives end(), so a text or a number simply names
        // no type.
        auto name = object.find(_context.isContent ? "$type" : "__type");
        if (name == object.end()) return;
        // The name gets a reader of its own, so that an error points at the type member and not at
        // the object around it.
        std::string typeName = Reader(*name, _context, name.key(), this).AsText();
        Try([&] { record = TypeRegistry::Get().Create(typeName); });
    });
    return record;
}

Asset* Reader::AsAsset(const std::type_info& declared) const {
    if (IsNull()) return nullptr;
    // Text is an id, unless it opens like JSON; then it is an asset written in place, which only
    // content may do.
    if (IsText() && !SpellsJson(_value)) {
        Asset* asset = Assets::Find(TextOf(_value));
        // A save may name content that has since gone.
        if (!asset && _context.isContent) Fail("there is no asset \"" + TextOf(_value) + "\"");
        return asset;
    }
    if (!_context.isContent) Fail("expected an asset's id");
    std::unique_ptr<Record> record = CreateNamedRecord();
    // Without a named type, the field's declared type is made, so that type must be registered and
    // default-constructible.
    if (!record) Try([&] { record = TypeRegistry::Get().Create(TypeRegistry::Get().NameOf(declared)); });
    return Assets::AddInPlace(std::move(record), *this);
}

Record* Reader::AsSceneTarget(const std::type_info& declared, bool (*fits)(Record*)) const {
    if (IsNull()) return nullptr;
    if (!_context.holder) Fail("only a template can refer to an object");
    std::string path = AsText();
    // The root is dereferenced as well, so a context that sets holder must also set root.
    Record* target = FindSceneTarget(*_context.holder, *_context.root, path, fits);
    if (!target) Fail("there is no " + ClassName(declared) + " at \"" + path + "\"");
    return target;
}

void Reader::BindOperations(EventBase& event, const NumberSource& numbers) const {
    if (IsNull()) return;
    std::string calls = AsText();
    // The zt:: is needed because this method's own name hides the free function.
    Try([&] { zt::BindOperations(event, calls, _context, numbers); });
}

// Joins the names from the top down, as in "rows.2.cost". An unnamed reader at the top adds
// nothing, not even a dot.
std::string Reader::Path() const {
    std::string above = _parent ? _parent->Path() : "";
    return above.empty() ? std::string(_name) : above + "." + std::string(_name);
}

void Reader::Fail(std::string_view problem) const {
    throw Error(_context.isContent ? ErrorKind::Content : ErrorKind::Format,
                fmt::format("{}: {}: {}", _context.source, Path(), problem));
}

// Gives errors from code that knows no path, such as a Parse function, this value's source and
// path. Errors from Fail already carry both, and inside `parse` they would get them twice.
void Reader::Try(const std::function<void()>& parse) const {
    try {
        parse();
    } catch (...) {
        Fail(Error::Current().Message());
    }
}

} // namespace zt
