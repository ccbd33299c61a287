#pragma once

#include "engine/async/Completion.h"
#include "engine/scene/GameObject.h"

namespace zt {

// A load or an unload in progress. Awaiting it throws the error of a failed load.
class SceneOperation : public Completion<> {
public:
    float Progress() const { return IsDone() ? 1 : *_progress; }

private:
    friend class Scenes;
    std::shared_ptr<float> _progress = std::make_shared<float>(0);
};

// The loaded scenes. A scene's name is its path under assets/scenes, without ".xml".
class Scenes {
public:
    // The top of the tree: its children are the persistent root and one object for each scene.
    static GameObject& Root();
    // For objects that outlive scenes.
    static GameObject& Persistent();

    static bool Exists(std::string_view name);
    // The scene's top object; none unless it is loaded.
    static Ref<GameObject> Get(std::string_view name);

    // Additive. Done in a later frame, when the scene's objects have started.
    static SceneOperation Load(std::string name);
    // Done when the scene's objects have been destroyed.
    static SceneOperation Unload(std::string_view name);
    // Makes the objects at once; for the first scene and for tests.
    static Ref<GameObject> LoadNow(std::string_view name);

    template <class T>
    static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
        return Root().GetComponentInChildren<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
        return Root().GetComponentsInChildren<T>(search);
    }

private:
    struct Tree;
    static Task<> RunLoad(std::string name, SceneOperation operation);
};

} // namespace zt
