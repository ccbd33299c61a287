#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Codec.h"

// Lists members under their own names, inside Describe(Fields& fields):
//     void Row::Describe(Fields& fields) { FIELDS(_icon, _title, _cost); }
#define FIELDS(...) fields.AddAll(#__VA_ARGS__, __VA_ARGS__)

namespace zt {

struct FieldType {
    void (*read)(const Reader&, void* member);
    void (*write)(const Writer&, const void* member);
};

template <class T>
inline constexpr FieldType FIELD_TYPE{
    [](const Reader& reader, void* member) { ReadValue(reader, *static_cast<T*>(member)); },
    [](const Writer& writer, const void* member) { WriteValue(writer, *static_cast<const T*>(member)); }};

struct Field {
    void Read(const Reader& reader) const { type->read(reader, member); }
    void Write(const Writer& writer) const { type->write(writer, member); }

    std::string_view name;
    void* member;
    const FieldType* type;
};

// One object's named members. The same list serves configuration, templates and saves.
class Fields {
public:
    Fields();
    Fields(const Fields&) = delete;
    ~Fields();

    // A member under another name than its own, which must be a literal.
    template <class T>
    void Add(std::string_view name, T& member) {
        Append({name, std::addressof(member), &FIELD_TYPE<T>});
    }
    template <class... T>
    void AddAll(std::string_view names, T&... members) {
        (Append({TakeName(names), std::addressof(members), &FIELD_TYPE<T>}), ...);
    }

    const Field* Find(std::string_view name) const;
    const std::vector<Field>& All() const { return _fields; }

private:
    static std::string_view TakeName(std::string_view& names);
    void Append(const Field& field);

    std::vector<Field> _fields;
};

template <class T>
void ReadRecord(const Reader& reader, T& record) {
    Fields fields;
    record.Describe(fields);
    reader.ReadFields(fields);
}

template <class T>
void WriteRecord(const Writer& writer, const T& record, const std::type_info* runTimeType) {
    Fields fields;
    const_cast<T&>(record).Describe(fields);
    writer.WriteFields(fields, runTimeType);
}

} // namespace zt
