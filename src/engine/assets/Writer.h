#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/assets/Json.h"

namespace zt {

class Fields;

// Fills one value of a save.
class Writer {
public:
    explicit Writer(Json& value) : _value(value) {}

    Json& Value() const { return _value; }

    void SetNull() const;
    void SetBool(bool value) const;
    void SetInteger(int64_t value) const;
    // JSON has no NaN or infinity, so these go as text.
    void SetDouble(double value) const;
    void SetFloat(float value) const;
    void SetText(std::string_view value) const;

    void BeginArray() const;
    // With room for the members to come.
    void BeginObject(size_t members = 0) const;
    // Valid until the next one is added.
    Writer AddElement() const;
    Writer AddMember(std::string_view name) const;
    Writer AddMember(const std::function<void(const Writer& key)>& writeKey) const;
    // For a name that the object cannot have yet, as a record's field or a map's key: it is not looked for among the
    // members, which would make a large map's save quadratic.
    Writer AddNewMember(std::string_view name) const;
    Writer AddNewMember(const std::function<void(const Writer& key)>& writeKey) const;

    // With `runTimeType`, the object begins with "__type".
    void WriteFields(const Fields& fields, const std::type_info* runTimeType = nullptr) const;

    [[noreturn]] static void FailUnsavable(const std::type_info& type);

private:
    Json& _value;
};

} // namespace zt
