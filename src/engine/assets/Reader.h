#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/Error.h"
#include "base/Object.h"
#include "engine/assets/Json.h"
#include "engine/assets/Record.h"

namespace zt {

class Asset;
class EnumInfo;
class EventBase;
class GameObject;

// Subscribes a listener to an event's one number; empty for an event that carries none.
using NumberSource = std::function<void(const Object* owner, std::function<void(double)> listener)>;

struct ReadContext {
    // Names the file and the place in errors.
    std::string source;
    // Content is strict about unknown fields and takes numbers and lists as text; a save is the other way round.
    bool isContent = false;
    // In a template: the object whose field is read, and the top of the tree in which names are looked up.
    GameObject* holder = nullptr;
    GameObject* root = nullptr;
    // A save of the current version: every member must be there, and every big number finite.
    bool isWhole = false;
};

// One value of a configuration file, a template or a save. Errors name the way to it.
class Reader {
public:
    Reader(const Json& value, const ReadContext& context, std::string_view name = {}, const Reader* parent = nullptr);

    const Json& Value() const { return _value; }
    const ReadContext& Context() const { return _context; }
    // In content, the text "none" is null too.
    bool IsNull() const;
    bool IsText() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min, int64_t max) const;
    double AsDouble() const;
    std::string AsText() const;
    int AsEnum(const EnumInfo* names) const;

    // Null has no elements and no members.
    void ForEachElement(const std::function<void(const Reader&)>& read) const;
    void ForEachMember(const std::function<void(const Reader& key, const Reader& value)>& read) const;
    // Absent members keep their values.
    void ReadFields(const Fields& fields) const;

    // A new record of the type that the value names in "$type" or "__type"; none if it names no type.
    std::unique_ptr<Record> CreateNamedRecord() const;
    // By id, or written in place.
    Asset* AsAsset(const std::type_info& declared) const;
    // By name or path: the nearest object, or component of one, that `fits`.
    Record* AsSceneTarget(const std::type_info& declared, bool (*fits)(Record*)) const;
    // "Target.Operation(argument); ..."; without brackets, an operation that takes an argument gets the event's number.
    void BindOperations(EventBase& event, const NumberSource& numbers = {}) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    // Runs `parse`, and reports its error as this value's.
    void Try(const std::function<void()>& parse) const;

private:
    // Calls `read` with the array or object that the value is, or that its text spells.
    void Unfolded(const std::function<void(const Json&)>& read) const;
    std::string Path() const;

    const Json& _value;
    const ReadContext& _context;
    std::string_view _name;
    const Reader* _parent;
};

} // namespace zt
