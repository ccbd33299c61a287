/*
 * Writes typed values into a JSON node that the caller owns. A Writer holds a reference to the
 * node, so its const methods still change it and its copies write to the same place. A setter or a
 * Begin call replaces what the node held, and an Add call returns a Writer for a child, filled in
 * the same way. BeginObject must come before AddNewMember, which reaches straight into the
 * object's storage.
 */
#include "engine/assets/Writer.h"

#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

namespace zt {

void Writer::SetNull() const { _value = nullptr; }
void Writer::SetBool(bool value) const { _value = value; }
void Writer::SetInteger(int64_t value) const { _value = value; }
void Writer::SetText(std::string_view value) const { _value = value; }

void Writer::SetDouble(double value) const {
    if (std::isfinite(value)) {
        _value = value;
    } else {
        // NaN is tested first because it fails every comparison and would otherwise come out as
        // "-Infinity".
        _value = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
}

// Through its shortest text, so that 0.1f is stored as 0.1.
void Writer::SetFloat(float value) const { SetDouble(ParseNumber<double>(fmt::format("{}", value)).value_or(value)); }

void Writer::BeginArray() const { _value = Json::array(); }
void Writer::BeginObject(size_t members) const {
    _value = Json::object();
    // A growing object copies its members, children and all.
    _value.get_ref<Json::object_t&>().reserve(members);
}

Writer Writer::AddElement() const { return Writer(_value.emplace_back()); }
Writer Writer::AddMember(std::string_view name) const { return Writer(_value[std::string(name)]); }

namespace {

std::string KeyText(const std::function<void(const Writer&)>& writeKey) {
    Json key;
    writeKey(Writer(key));
    // JSON keys are text, so another kind of key becomes its JSON form: the integer 5 gives "5".
    return key.is_string() ? key.get<std::string>() : key.dump();
}

} // namespace

Writer Writer::AddMember(const std::function<void(const Writer&)>& writeKey) const {
    return AddMember(KeyText(writeKey));
}

Writer Writer::AddNewMember(std::string_view name) const {
    // Underneath, the object is a vector of pairs, and appending through that base skips the
    // search by key. A name already present would end up in the object twice.
    auto& members = static_cast<Json::object_t::Container&>(_value.get_ref<Json::object_t&>());
    return Writer(members.emplace_back(std::string(name), Json()).second);
}

Writer Writer::AddNewMember(const std::function<void(const Writer&)>& writeKey) const {
    return AddNewMember(KeyText(writeKey));
}

void Writer::WriteFields(const Fields& fields, const std::type_info* runTimeType) const {
    // The extra place is for "__type", which has to be added first to lead the object.
    BeginObject(fields.All().size() + 1);
    if (runTimeType) AddNewMember("__type").SetText(TypeRegistry::Get().SavedNameOf(*runTimeType));
    for (const Field& field : fields.All()) field.Write(AddNewMember(field.name));
}

void Writer::FailUnsavable(const std::type_info& type) {
    throw Error(ErrorKind::InvalidOperation, "A " + ClassName(type) + " cannot be saved");
}

} // namespace zt
