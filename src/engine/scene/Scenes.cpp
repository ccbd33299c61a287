/*
 * Holds one tree per run, with the persistent object and the loaded scenes side by side under a
 * nameless root. Load and Unload return at once with an operation that a routine on the root
 * completes in a later frame; LoadNow does the actual building.
 */
#include "engine/scene/Scenes.h"

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"

namespace zt {
namespace {

std::string FileOf(std::string_view scene) { return "scenes/" + std::string(scene) + ".xml"; }

Task<> CompleteWhenGone(Ref<GameObject> top, SceneOperation operation) {
    // At least one frame passes even when top is null, as for a scene that is not loaded. After
    // Destroy, top turns null once the object is gone.
    do {
        co_await NextFrame();
    } while (top);
    operation.SetResult();
}

} // namespace

struct Scenes::Tree {
    Tree() : root(new GameObject("")) {
        root->RefreshActive();
        // The parent is given, as Create without one would ask Persistent() for this tree while it
        // is still being made.
        persistent = GameObject::Create("Persistent", root.get());
    }
    std::unique_ptr<GameObject> root;
    GameObject* persistent;
};

GameObject& Scenes::Root() { return *PerRun<Tree>().root; }

GameObject& Scenes::Persistent() { return *PerRun<Tree>().persistent; }

bool Scenes::Exists(std::string_view name) { return Assets::FindFile(FileOf(name)).has_value(); }

Ref<GameObject> Scenes::Get(std::string_view name) {
    // Children() leaves out doomed objects, so a scene that is being unloaded is no longer found.
    // Of two with the same name the first is given.
    for (Ref<GameObject> scene : Root().Children()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

Ref<GameObject> Scenes::LoadNow(std::string_view name) {
    // Not cached: scenes are large, and seldom loaded.
    TemplateNode scene = ParseTemplate(Assets::ReadFile(FileOf(name)), FileOf(name));
    // Replaces the name that the parser gave, since Get compares the full path: "menu/Main", not
    // "Main".
    scene.name = name;
    return ObjectBuilder::Build(scene, Root());
}

SceneOperation Scenes::Load(std::string name) {
    SceneOperation operation;
    Routine::Start(&Root(), RunLoad(std::move(name), operation));
    return operation;
}

Task<> Scenes::RunLoad(std::string name, SceneOperation operation) {
    co_await NextFrame();
    try {
        LoadNow(name);
    } catch (...) {
        // Logged too, since a caller may only poll.
        Log::Exception(Error::Current());
        operation.SetError(Error::Current());
    }
    *operation._progress = 0.9f;
    // Gives the new objects a frame in which to start before the operation is done.
    co_await NextFrame();
    operation.SetResult();
}

SceneOperation Scenes::Unload(std::string_view name) {
    SceneOperation operation;
    Ref<GameObject> top = Get(name);
    if (top) top->Destroy();
    Routine::Start(&Root(), CompleteWhenGone(top, operation));
    return operation;
}

} // namespace zt
