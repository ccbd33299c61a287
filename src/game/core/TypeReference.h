#pragma once

#include "game/core/SharedRecords.h"

namespace zt {

// A registered type, named in configuration.
class TypeReference {
public:
    // An unknown name is an error.
    static TypeReference FromText(std::string_view typeName);

    // Empty for none.
    const std::string& TypeName() const { return _typeName; }
    std::unique_ptr<Record> CreateInstance() const;

private:
    std::string _typeName;
};

struct TypeReferenceInjectableSettingsPair {
    void Describe(Fields& fields);

    zt::TypeReference TypeReference;
    Ref<InjectableObjectSettings> InjectableSettings;
};

} // namespace zt
