/*
 * Makes objects from templates by name, keeping each parsed file for the rest of the run and
 * handing its nodes to ObjectBuilder.
 */
#include "engine/scene/Prefab.h"

#include "engine/PerRun.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scenes.h"

namespace zt {
namespace {

std::string FileOf(std::string_view name) { return "templates/" + std::string(name) + ".xml"; }

const TemplateNode& Parsed(const std::string& name) {
    auto& cache = PerRun<std::map<std::string, TemplateNode>>();
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    // A file that fails to parse throws before the insert, so the next call tries it again. The
    // reference outlasts later inserts, as the entries of a map do not move.
    return cache.emplace(name, ParseTemplateFile(FileOf(name))).first->second;
}

} // namespace

Prefab Prefab::FromText(std::string_view name) {
    // Called for its error alone: a missing file is reported here and not at the first
    // Instantiate.
    Assets::FilePath(FileOf(name));
    Prefab prefab;
    prefab._name = name;
    return prefab;
}

Ref<GameObject> Prefab::Instantiate(GameObject* parent) const {
    if (_name.empty()) throw Error(ErrorKind::NullReference, "No template is set");
    return ObjectBuilder::Build(Parsed(_name), parent ? *parent : Scenes::Persistent());
}

void Prefab::FailMissingComponent(const std::type_info& type) const {
    throw Error(ErrorKind::Content, FileOf(_name) + ": the top object has no " + ClassName(type));
}

Ref<GameObject> InstantiateText(std::string_view xml, GameObject* parent) {
    // Errors name "text" as the source, and the top object gets that name too if the XML gives
    // none.
    return ObjectBuilder::Build(ParseTemplate(xml, "text"), parent ? *parent : Scenes::Persistent());
}

} // namespace zt
