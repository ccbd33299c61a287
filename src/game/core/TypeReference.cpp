/*
 * Checks configured type names against the type registry and creates instances from them.
 */
#include "game/core/TypeReference.h"

#include "engine/assets/TypeRegistry.h"

namespace zt {

TypeReference TypeReference::FromText(std::string_view typeName) {
    // Checked before storing, so CreateInstance only meets names that were registered at this
    // point, or none.
    if (!TypeRegistry::Get().Has(typeName)) throw Error(ErrorKind::Content, Format("unknown type \"{0}\"", typeName));
    TypeReference reference;
    reference._typeName = typeName;
    return reference;
}

std::unique_ptr<Record> TypeReference::CreateInstance() const {
    // A default-made reference has no name and gives null instead of an error.
    return _typeName.empty() ? nullptr : TypeRegistry::Get().Create(_typeName);
}

void TypeReferenceInjectableSettingsPair::Describe(Fields& fields) { FIELDS(TypeReference, InjectableSettings); }

} // namespace zt
