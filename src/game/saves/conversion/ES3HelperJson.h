#pragma once

#include "engine/storage/StoredValue.h"
#include "game/saves/conversion/ES3Markers.h"

// Builds a root key in the save library's layout under type names of the caller's choosing. Markers apply to the value
// itself and to its elements or entries; what lies deeper is written as the library writes it.
namespace zt::ES3Helper {

template <class T>
inline constexpr bool IsDictionary = requires { typename T::mapped_type; };

template <class T>
inline constexpr bool IsPrimitiveLike =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>;

// The declared type of a sequence's elements; void for what is no sequence.
template <class T>
constexpr auto GetElementType() {
    if constexpr (requires { typename T::value_type::element_type; }) {
        return std::type_identity<typename T::value_type::element_type>();
    } else if constexpr (requires { typename T::value_type; }) {
        return std::type_identity<typename T::value_type>();
    } else {
        return std::type_identity<void>();
    }
}

void AddTypeFirst(Json& object, const std::string& typeFqn);
void AddTypePropertyIfMissing(Json& object, const std::string& typeFqn);
// A blank text counts as an empty document. The result is compact.
std::string SetRootMember(const std::string& raw, const std::string& key, const std::optional<std::string>& type,
                          const std::function<void(const Writer&)>& writeValue);

template <class T>
std::string ForcedTypeNameOf(const T& value) {
    if (auto forced = IES3Marked::Of(value).ForceSerializeAs) return forced->TypeName;
    if constexpr (std::is_polymorphic_v<T>) return TypeRegistry::Get().SavedNameOf(typeid(value));
    return StoredValue::TypeStringOf<T>();
}

// None for void.
template <class TypeOverride>
std::optional<std::string> GetForcedTypeNameOrDefault() {
    if constexpr (std::is_void_v<TypeOverride>) {
        return {};
    } else {
        return ForcedTypeNameOf(TypeOverride());
    }
}

// With `isTyped`, an object begins with its forced type name.
template <class T>
void BuildItem(const Writer& writer, const T& value, bool isTyped) {
    if constexpr (IS_A<T, std::shared_ptr>) {
        value ? BuildItem(writer, *value, isTyped) : writer.SetNull();
    } else if constexpr (requires(T& record, Fields& fields) { record.Describe(fields); }) {
        Fields fields;
        const_cast<T&>(value).Describe(fields);
        ES3AttributesSmartResolver::WriteMembers(writer, fields, IES3Marked::Of(value));
        if (isTyped) AddTypePropertyIfMissing(writer.Value(), ForcedTypeNameOf(value));
    } else {
        WriteValue(writer, value);
        if constexpr (!IsPrimitiveLike<T>) {
            if (isTyped) AddTypePropertyIfMissing(writer.Value(), ForcedTypeNameOf(value));
        }
    }
}

template <class Map>
void BuildDictionaryAsObject(const Writer& writer, const Map& map) {
    writer.BeginObject();
    for (const auto& [key, value] : map) BuildItem(writer.AddMember(ToText(key)), value, /*isTyped=*/true);
}

template <class TypeOverride = void, class T>
void BuildValueToken(const Writer& writer, const T& data) {
    if constexpr (IS_A<T, std::shared_ptr>) {
        data ? BuildValueToken<TypeOverride>(writer, *data) : writer.SetNull();
    } else if constexpr (IsDictionary<T>) {
        BuildDictionaryAsObject(writer, data);
    } else if constexpr (IsPrimitiveLike<T>) {
        WriteValue(writer, data);
    } else if constexpr (requires { data.begin(); }) {
        using Declared = std::conditional_t<std::is_void_v<TypeOverride>, T, TypeOverride>;
        constexpr bool isOfInterfaces = std::is_abstract_v<typename decltype(GetElementType<Declared>())::type>;
        writer.BeginArray();
        for (const auto& element : data) BuildItem(writer.AddElement(), element, isOfInterfaces);
    } else {
        BuildItem(writer, data, GetForcedTypeNameOrDefault<TypeOverride>() != ForcedTypeNameOf(data));
    }
}

template <class TypeOverride, class T>
std::string ConvertRawOverridingType(const std::string& saveFileRawString, const std::string& key, const T& data) {
    return SetRootMember(saveFileRawString, key, GetForcedTypeNameOrDefault<TypeOverride>(),
                         [&](const Writer& writer) { BuildValueToken<TypeOverride>(writer, data); });
}

} // namespace zt::ES3Helper
