#pragma once

#include "engine/Prelude.h"
#include "engine/assets/TypeRegistry.h"

// What a record can tell the JSON builder of ES3HelperJson.h. The save library itself takes no notice of these.

namespace zt {

// The type string to write in place of the record's own.
class ES3HelperForceSerializeAsAttribute {
public:
    explicit ES3HelperForceSerializeAsAttribute(const std::type_info* targetType);
    explicit ES3HelperForceSerializeAsAttribute(std::string typeName);

    const std::type_info* TargetType = nullptr;
    std::string TypeName;
};

// Only these members are written.
struct ES3Serializable {
    std::vector<std::string> Members;
};

// These members are left out.
struct ES3NonSerializable {
    std::vector<std::string> Members;
};

struct ES3Markers {
    std::optional<ES3HelperForceSerializeAsAttribute> ForceSerializeAs;
    std::optional<ES3Serializable> Serializable;
    ES3NonSerializable NonSerializable;
};

class IES3Marked {
public:
    virtual ~IES3Marked() = default;
    virtual ES3Markers Markers() const = 0;

    // Empty for a record that carries none.
    template <class T>
    static ES3Markers Of([[maybe_unused]] const T& record) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* marked = dynamic_cast<const IES3Marked*>(&record)) return marked->Markers();
        }
        return {};
    }
};

namespace ES3AttributesSmartResolver {

// Writes the members that the markers keep, leaving out any that cannot be written.
void WriteMembers(const Writer& writer, const Fields& fields, const ES3Markers& markers);

} // namespace ES3AttributesSmartResolver
} // namespace zt
