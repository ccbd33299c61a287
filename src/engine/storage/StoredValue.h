#pragma once

#include <memory>
#include <string>

#include "base/BigDouble.h"
#include "base/DateTime.h"
#include "engine/assets/TypeRegistry.h"

namespace zt {

// The value of one root key with its type string. It refers to no live object, so a worker may be given it.
// Records and enumerations must be registered (TypeRegistry::AddSaved).
class StoredValue {
public:
    // `source` names the file and the key in errors.
    StoredValue(std::string type, Json value, std::string source = {});

    template <class T>
    static StoredValue Of(const T& value) {
        if constexpr (IS_A<T, std::shared_ptr>) {
            return value ? Of(*value) : Build(TypeStringOf<typename T::element_type>(), &Writer::SetNull);
        } else if constexpr (std::derived_from<T, Record>) {
            return Build(TypeRegistry::Get().SavedNameOf(typeid(value)),
                         [&](const Writer& writer) { WriteRecord(writer, value); });
        } else if constexpr (std::is_array_v<T>) {
            return Of(std::string(value));
        } else {
            return Build(TypeStringOf<T>(), [&](const Writer& writer) { WriteValue(writer, value); });
        }
    }

    // A shared pointer takes the stored record's own type, and is empty for null. Any other stored type is an error.
    template <class T>
    T As() const {
        T value{};
        Read([&](const Reader& reader) { ReadRoot(reader, value); }, /*isWhole=*/false);
        return value;
    }
    // As a save of the current version must hold it: not null, of its own type, with every member, and finite.
    template <class T>
    T AsWhole() const {
        T value{};
        Read(
            [&](const Reader& reader) {
                if (reader.IsNull()) reader.Fail("the value is null");
                if (!BuiltInName<T>().empty() && _type != BuiltInName<T>()) FailType(reader);
                ReadRoot(reader, value);
            },
            /*isWhole=*/true);
        return value;
    }

    template <class T>
    static std::string TypeStringOf() {
        return BuiltInName<T>().empty() ? TypeRegistry::Get().SavedNameOf(typeid(T)) : std::string(BuiltInName<T>());
    }

    const std::string& Type() const { return _type; }
    const Json& Value() const { return *_value; }

private:
    // Empty for the game's own types, which are the only ones whose type strings are checked.
    template <class T>
    static constexpr std::string_view BuiltInName() {
        if constexpr (std::is_same_v<T, bool>) return "bool";
        if constexpr (std::is_integral_v<T>) return "integer";
        if constexpr (std::is_floating_point_v<T>) return "number";
        if constexpr (std::is_same_v<T, std::string>) return "string";
        if constexpr (std::is_same_v<T, BigDouble>) return "BigDouble";
        if constexpr (std::is_same_v<T, DateTime>) return "DateTime";
        if constexpr (requires { typename T::mapped_type; }) return "map";
        if constexpr (requires { typename T::value_type; }) return "list";
        return {};
    }

    template <class T>
    void ReadRoot(const Reader& reader, T& value) const {
        if constexpr (BuiltInName<T>().empty()) ExpectType(reader, typeid(T));
        ReadValue(reader, value);
    }

    template <class T>
    void ReadRoot(const Reader& reader, std::shared_ptr<T>& pointer) const {
        if (reader.IsNull()) return;
        if constexpr (std::is_polymorphic_v<T>) {
            if (std::shared_ptr<Record> record = CreateSubtype(reader, typeid(T))) {
                pointer = std::dynamic_pointer_cast<T>(record);
                return pointer ? ReadRecord(reader, *record) : FailType(reader);
            }
        }
        if constexpr (std::is_default_constructible_v<T>) {
            pointer = std::make_shared<T>();
            ReadRoot(reader, *pointer);
        } else {
            FailType(reader);
        }
    }

    static StoredValue Build(std::string type, const std::function<void(const Writer&)>& write);
    void Read(const std::function<void(const Reader&)>& read, bool isWhole) const;
    // None when the stored type is the declared one.
    std::unique_ptr<Record> CreateSubtype(const Reader& reader, const std::type_info& declared) const;
    void ExpectType(const Reader& reader, const std::type_info& type) const;
    [[noreturn]] void FailType(const Reader& reader) const;

    std::string _type;
    std::shared_ptr<const Json> _value;
    std::string _source;
};

} // namespace zt
