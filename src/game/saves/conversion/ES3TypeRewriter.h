#pragma once

#include "engine/Prelude.h"
#include "engine/storage/SaveFile.h"

// Renames types in the text of a save, which makes a stored record read as another class.
namespace zt::ES3TypeRewriter {

// Old text to new text, applied in order.
using Renames = std::vector<std::pair<std::string, std::string>>;

// The type string: the full name, a comma and the assembly name.
std::string ToFqn(std::string_view fullName);
template <class T>
std::string ToFqn() {
    return TypeRegistry::Get().SavedNameOf(typeid(T));
}

std::string ReplaceAll(std::string text, const Renames& map);
// As plain text, wherever it occurs.
std::string PatchTypesRaw(std::string json, const Renames& map);
void PatchFileTypes(const SaveFile& file, const Renames& map);
// Only in text values, never in member names. The result is compact.
std::string RewriteTypes(std::string_view json, const Renames& map);
void RewriteTypesRecursive(Json& token, const Renames& map);

} // namespace zt::ES3TypeRewriter
