#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/game_object.h"

namespace engine {

/// The objects that came from one scene file, and all that has been put below them.
class Scene : public Tracked {
public:
    Scene(std::string path, int buildIndex);

    /// The file's name without its folder.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    const std::string& Path() const { return path; }
    /// -1 for a scene that the project does not list.
    int BuildIndex() const { return buildIndex; }
    /// The hidden object whose children are the scene's roots: the parent to give a new root.
    GameObject& Top() const { return *top; }

private:
    std::string path;
    int buildIndex;
    std::unique_ptr<GameObject> top;
};

/// How far a load or an unload has come.
struct SceneProgress {
    float Progress = 0;
    bool IsDone = false;
};
using SceneOperation = std::shared_ptr<const SceneProgress>;

/// The loaded scenes. Loads are additive; loads and unloads take effect at the ends of frames, in the order asked.
class Scenes : public Current<Scenes> {
public:
    /// The scenes that the project lists.
    static int CountInBuild();
    static const std::string& PathOf(int buildIndex);

    /// `path` leads from the content folder and has no extension.
    static SceneOperation Load(const std::string& path);
    static SceneOperation Load(int buildIndex) { return Load(PathOf(buildIndex)); }
    static Scene& LoadNow(const std::string& path);
    /// Null when no such scene is loaded.
    static SceneOperation Unload(const std::string& path);
    static SceneOperation Unload(int buildIndex);

    /// In the order loaded.
    static const std::vector<std::unique_ptr<Scene>>& Loaded() { return Instance().loaded; }

    /// The first object of that name, depth first through the loaded scenes; null when there is none.
    static GameObject* FindObject(std::string_view name, Include include = Include::ActiveOnly);

    template <class T>
    static T* FindComponent(Include include = Include::ActiveOnly) {
        for (const auto& scene : Loaded()) {
            if (T* found = scene->Top().GetComponentInChildren<T>(include)) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindComponents(Include include = Include::ActiveOnly) {
        std::vector<T*> found;
        for (const auto& scene : Loaded()) scene->Top().AppendComponentsInChildren(found, include);
        return found;
    }

    /// Builds every scene that the project lists without waking it, so that broken content shows at the start.
    static void CheckAll();

    /// Frees what was destroyed in this frame and takes the next step of the first pending load or unload.
    void EndFrame();
    /// Unloads everything at once, the last loaded first.
    void UnloadAll();

private:
    friend class GameObject;

    struct Request {
        std::string path;
        bool isLoad;
        std::shared_ptr<SceneProgress> progress = std::make_shared<SceneProgress>();
        std::unique_ptr<Scene> built;
    };

    static std::unique_ptr<Scene> Build(const std::string& path);
    Scene* FindLoaded(const std::string& path) const;
    Scene& Wake(std::unique_ptr<Scene> scene);
    void Free(Scene& scene);
    void FreeDoomed();
    void Advance(Request& request);

    std::vector<std::unique_ptr<Scene>> loaded;
    std::deque<Request> requests;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
