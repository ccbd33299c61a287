/*
 * Validates the type name a record asks to be saved under and writes the members that its markers
 * select.
 */
#include "game/saves/conversion/ES3Markers.h"

#include <nlohmann/json.hpp>

namespace zt {

ES3HelperForceSerializeAsAttribute::ES3HelperForceSerializeAsAttribute(const std::type_info* targetType)
    : TargetType(targetType) {
    if (!targetType) throw Error(ErrorKind::Argument, "targetType");
    TypeName = TypeRegistry::Get().SavedNameOf(*targetType);
}

ES3HelperForceSerializeAsAttribute::ES3HelperForceSerializeAsAttribute(std::string typeName)
    : TypeName(std::move(typeName)) {
    // ForcedTypeNameOf passes this text on as it is, so a blank name is refused here.
    if (Trim(TypeName).empty()) throw Error(ErrorKind::Argument, "typeName");
}

void ES3AttributesSmartResolver::WriteMembers(const Writer& writer, const Fields& fields, const ES3Markers& markers) {
    writer.BeginObject();
    for (const Field& field : fields.All()) {
        // Both lists apply, so a member named in both is left out. An empty Serializable list lets
        // nothing through, while an absent one lets each member through.
        if (markers.Serializable && !Contains(markers.Serializable->Members, field.name)) continue;
        if (Contains(markers.NonSerializable.Members, field.name)) continue;
        try {
            field.Write(writer.AddMember(field.name));
        } catch (const Error&) {
            // AddMember ran before the write failed, so the unfinished entry has to be removed
            // again.
            writer.Value().erase(std::string(field.name));
        }
    }
}

} // namespace zt
