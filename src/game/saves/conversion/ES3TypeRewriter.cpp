/*
 * Swaps type names in a save, either across its raw text or only in the string values of the
 * parsed tree.
 */
#include "game/saves/conversion/ES3TypeRewriter.h"

#include <nlohmann/json.hpp>

namespace zt::ES3TypeRewriter {

std::string ToFqn(std::string_view fullName) { return Format("{0},{1}", fullName, TypeRegistry::Get().AssemblyName); }

std::string ReplaceAll(std::string text, const Renames& map) {
    // Each rename works on what the earlier ones left: with a to b followed by b to c, an a ends
    // as c.
    for (const auto& [from, to] : map) text = zt::ReplaceAll(std::move(text), from, to);
    return text;
}

std::string PatchTypesRaw(std::string json, const Renames& map) { return ReplaceAll(std::move(json), map); }

void PatchFileTypes(const SaveFile& file, const Renames& map) { file.SaveRaw(PatchTypesRaw(file.LoadRaw(), map)); }

std::string RewriteTypes(std::string_view json, const Renames& map) {
    Json tree = ParseJson(json);
    RewriteTypesRecursive(tree, map);
    return WriteJson(tree);
}

void RewriteTypesRecursive(Json& token, const Renames& map) {
    if (token.is_string()) {
        token = ReplaceAll(token.get<std::string>(), map);
    } else if (token.is_structured()) {
        // Iterating an object yields its values, which is why member names stay untouched.
        // Numbers, booleans and null match neither branch.
        for (Json& child : token) RewriteTypesRecursive(child, map);
    }
}

} // namespace zt::ES3TypeRewriter
