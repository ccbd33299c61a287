/*
 * Picks at compile time how a field's type is read and written. ReadValue and WriteValue test the
 * type against a chain of conditions where the first match wins, and call themselves again for
 * what containers, optionals and pointers hold. Records go through ReadRecord and WriteRecord,
 * defined in Fields.h, whose field lists lead back here for each member. A new kind of type
 * therefore needs a branch in both chains, placed before any broader condition that it also meets.
 */
#pragma once

// How each kind of field is read and written. A type of your own joins in with one of:
//   void Describe(Fields&)                                         a record
//   static T FromText(std::string_view)                            a handle that content names, such as a picture
//   void Read(const Reader&) and void Write(const Writer&) const   anything else

#include <limits>
#include <memory>
#include <optional>

#include "base/Color.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Reader.h"
#include "engine/assets/Writer.h"

namespace zt {

class BigDouble;
class DateTime;
class TimeSpan;
class Version;

// A yes or no is no number: a call without brackets on such an event stays an error that loading reports.
template <class T>
struct NumberEvent : std::false_type {};
// C++ counts bool as arithmetic, so it has to be excluded by name. Events with no argument or with
// several fall to the general case above.
template <class A>
struct NumberEvent<Event<A>> : std::bool_constant<std::is_arithmetic_v<A> && !std::is_same_v<A, bool>> {};

// The returned function holds a reference to the event, so it must not outlive it. An event
// without a number gives an empty function, which callers must test for.
template <class T>
NumberSource NumbersOf(const T& event) {
    if constexpr (NumberEvent<T>::value) {
        return [&event](const Object* owner, std::function<void(double)> listener) {
            event.Subscribe(owner, [listener](const auto& value) { listener(static_cast<double>(value)); });
        };
    } else {
        return {};
    }
}

// For these exact types a plain function wins over the templates below. Without that, std::string
// would match the container branch, since it has begin(), and be read as a list of characters.
#define ZT_DECLARE_CODEC(Type)            \
    void ReadValue(const Reader&, Type&); \
    void WriteValue(const Writer&, const Type&)
ZT_DECLARE_CODEC(bool);
ZT_DECLARE_CODEC(int);
ZT_DECLARE_CODEC(int64_t);
ZT_DECLARE_CODEC(float);
ZT_DECLARE_CODEC(double);
ZT_DECLARE_CODEC(std::string);
ZT_DECLARE_CODEC(BigDouble);
ZT_DECLARE_CODEC(DateTime);
ZT_DECLARE_CODEC(TimeSpan);
ZT_DECLARE_CODEC(Version);
ZT_DECLARE_CODEC(Vec2);
ZT_DECLARE_CODEC(Rect);
ZT_DECLARE_CODEC(Edges);
ZT_DECLARE_CODEC(Color);
#undef ZT_DECLARE_CODEC

template <class T>
void ReadRecord(const Reader& reader, T& record);
// The run-time type is given only when it differs from the declared one; see WritePointee.
template <class T>
void WriteRecord(const Writer& writer, const T& record, const std::type_info* runTimeType = nullptr);

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
void ReadReference(const Reader& reader, Ref<T>& reference) {
    if constexpr (std::derived_from<T, Asset>) {
        Asset* asset = reader.AsAsset(typeid(T));
        reference = dynamic_cast<T*>(asset);
        // A null asset is a valid outcome, for null or for a save whose asset is gone, so only a
        // found asset that fails the cast is an error.
        if (asset && !reference) reader.Fail("the asset is of another type");
    } else {
        // It captures nothing, so it converts to the plain function pointer that AsSceneTarget
        // takes.
        auto fits = [](Record* target) { return dynamic_cast<T*>(target) != nullptr; };
        reference = dynamic_cast<T*>(reader.AsSceneTarget(typeid(T), fits));
    }
}

// Null empties the pointer. A polymorphic T is first made from the type the value names; if it
// names none, a plain T is made, and where T is abstract or has no default constructor, that is an
// error.
template <class Pointer, class T = typename Pointer::element_type>
void ReadPointer(const Reader& reader, Pointer& pointer) {
    if (reader.IsNull()) return pointer.reset();
    if constexpr (std::is_polymorphic_v<T>) {
        if (std::unique_ptr<Record> record = reader.CreateNamedRecord()) {
            if (!dynamic_cast<T*>(record.get())) reader.Fail("the value is of another type");
            // Describe is virtual, so this lists the fields of the type that was made, not just
            // those of Record. Until the release below, the local pointer frees the record if
            // reading throws.
            ReadRecord(reader, *record);
            return pointer.reset(dynamic_cast<T*>(record.release()));
        }
    }
    if constexpr (std::is_default_constructible_v<T>) {
        // A new object replaces the old one, so members absent from the value get T's defaults and
        // not what the old object held.
        pointer.reset(new T());
        ReadValue(reader, *pointer);
    } else {
        reader.Fail("the value names no type");
    }
}

template <class T>
void WritePointee(const Writer& writer, const T& value) {
    if constexpr (std::is_polymorphic_v<T>) {
        // typeid looks at the object itself, so a derived object is written with its type and read
        // back through CreateNamedRecord. An object of exactly T needs no name, as ReadPointer
        // falls back to T. Derived types must also derive from Record, or the cast throws.
        if (typeid(value) != typeid(T)) return WriteRecord(writer, dynamic_cast<const Record&>(value), &typeid(value));
    }
    if constexpr (!std::is_abstract_v<T>) WriteValue(writer, value);
}

template <class T>
void ReadValue(const Reader& reader, T& value) {
    if constexpr (NamedEnum<T>) {
        value = static_cast<T>(reader.AsEnum(&EnumInfoOf<T>()));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(reader.AsEnum(nullptr));
    } else if constexpr (requires { value.Read(reader); }) {
        value.Read(reader);
    } else if constexpr (requires { T::FromText(""); }) {
        // AsText would turn null into an empty text, so null is handled first and gives the
        // default handle.
        if (reader.IsNull()) return void(value = T());
        // The text is captured before Try starts, so an error from AsText does not get the path
        // added a second time.
        reader.Try([&, text = reader.AsText()] { value = T::FromText(text); });
    } else if constexpr (std::derived_from<T, EventBase>) {
        reader.BindOperations(value, NumbersOf(value));
    } else if constexpr (IS_A<T, Ref>) {
        ReadReference(reader, value);
    } else if constexpr (IS_A<T, std::optional>) {
        reader.IsNull() ? value.reset() : ReadValue(reader, value.emplace());
    } else if constexpr (IS_A<T, std::shared_ptr> || IS_A<T, std::unique_ptr>) {
        ReadPointer(reader, value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        // This branch must precede the next one, because maps have begin() too. Old entries are
        // dropped, not merged, and null leaves the map empty.
        value.clear();
        reader.ForEachMember([&](const Reader& keyReader, const Reader& member) {
            // Keys pass through ReadValue as well, so a map with int keys takes the key "3" as 3.
            // Two spellings of one key share an entry, and the later is read over the earlier.
            typename T::key_type key{};
            ReadValue(keyReader, key);
            ReadValue(member, value[key]);
        });
    } else if constexpr (requires { value.begin(); }) {
        value.clear();
        reader.ForEachElement([&](const Reader& elementReader) {
            // Elements are completed in a local first, because those inside a set are const.
            typename T::value_type element{};
            ReadValue(elementReader, element);
            if constexpr (IS_A<T, std::vector>) {
                value.push_back(std::move(element));
            } else {
                value.insert(std::move(element));
            }
        });
    } else if constexpr (requires(Fields& fields) { value.Describe(fields); }) {
        ReadRecord(reader, value);
    } else {
        // A polymorphic type without fields must still compile here, since ReadPointer may
        // instantiate it for a value that names no type. Any other unsupported type stops the
        // build.
        static_assert(std::is_polymorphic_v<T>, "This type cannot be a field: see the top of Codec.h");
        reader.Fail("the value names no type");
    }
}

template <class T>
void WriteValue(const Writer& writer, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Saves hold the number and not the name, so renumbering an enumerator changes what
        // existing saves mean.
        writer.SetInteger(static_cast<int64_t>(value));
    } else if constexpr (requires { value.Write(writer); }) {
        value.Write(writer);
    } else if constexpr (IS_A<T, Ref>) {
        if constexpr (std::derived_from<typename T::Target, Asset>) {
            // An asset is saved by its id alone, never by its contents. References into the scene
            // cannot be saved.
            value ? writer.SetText(value->AssetId()) : writer.SetNull();
        } else {
            Writer::FailUnsavable(typeid(T));
        }
    } else if constexpr (IS_A<T, std::optional> || IS_A<T, std::shared_ptr> || IS_A<T, std::unique_ptr>) {
        value ? WritePointee(writer, *value) : writer.SetNull();
    } else if constexpr (requires { typename T::mapped_type; }) {
        writer.BeginObject(value.size());
        for (const auto& entry : value) {
            WriteValue(writer.AddNewMember([&](const Writer& key) { WriteValue(key, entry.first); }), entry.second);
        }
    } else if constexpr (requires { value.begin(); }) {
        writer.BeginArray();
        for (const typename T::value_type& element : value) WriteValue(writer.AddElement(), element);
    } else if constexpr (requires(T& record, Fields& fields) { record.Describe(fields); }) {
        // The condition above tests a mutable T& because Describe is not const; WriteRecord casts
        // the const away.
        WriteRecord(writer, value);
    } else {
        // Reached by types that can be read but have no saved form, such as one with only
        // FromText.
        Writer::FailUnsavable(typeid(T));
    }
}

} // namespace zt
