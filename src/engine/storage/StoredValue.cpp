/*
 * Carries a JSON value together with its type string between typed code and the document. Build
 * lets a callback fill a fresh value, Read hands the value to a callback through a Reader, and the
 * remaining functions compare the stored type with the one asked for.
 */
#include "engine/storage/StoredValue.h"

#include <nlohmann/json.hpp>

namespace zt {

// The tree is const and shared, so copying a StoredValue does not copy the JSON.
StoredValue::StoredValue(std::string type, Json value, std::string source)
    : _type(std::move(type)), _value(std::make_shared<const Json>(std::move(value))), _source(std::move(source)) {}

StoredValue StoredValue::Build(std::string type, const std::function<void(const Writer&)>& write) {
    Json value;
    write(Writer(value));
    return {std::move(type), std::move(value)};
}

void StoredValue::Read(const std::function<void(const Reader&)>& read, bool isWhole) const {
    // The context lives only for this call, so a callback must not keep the reader.
    ReadContext context{.source = _source, .isWhole = isWhole};
    read(Reader(*_value, context, "value"));
}

std::unique_ptr<Record> StoredValue::CreateSubtype(const Reader& reader, const std::type_info& declared) const {
    std::unique_ptr<Record> record;
    if (!TypeRegistry::Get().IsNameOf(_type, declared)) reader.Try([&] { record = TypeRegistry::Get().Create(_type); });
    return record;
}

void StoredValue::ExpectType(const Reader& reader, const std::type_info& type) const {
    if (!TypeRegistry::Get().IsNameOf(_type, type)) FailType(reader);
}

void StoredValue::FailType(const Reader& reader) const { reader.Fail("a \"" + _type + "\" does not belong here"); }

} // namespace zt
