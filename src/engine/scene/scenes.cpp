/*
 * Keeps the loaded scenes and changes them at frame ends. Load and Unload only queue a request and
 * hand back its shared progress; EndFrame first frees what is doomed, then takes one step of the
 * front request. LoadNow goes round the queue and builds and wakes in one call. Freeing a scene
 * retires its objects before it leaves the list.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/project_settings.h"
#include "engine/assets/resources.h"
#include "engine/scene/object_builder.h"

namespace engine {
namespace {

// A child is compared before its descendants, and those before its next sibling. With ActiveOnly
// an inactive child hides its whole subtree.
GameObject* FindBelow(const GameObject& parent, std::string_view name, Include include) {
    for (GameObject* child : parent.Children()) {
        if (include == Include::ActiveOnly && !child->IsActiveSelf()) continue;
        if (GameObject* found = child->Name() == name ? child : FindBelow(*child, name, include)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(std::string path, int buildIndex)
    : path(std::move(path)), buildIndex(buildIndex), top(new GameObject("", std::make_unique<Transform>(), nullptr)) {
    // Keeps what is built below asleep until Wake activates the top.
    top->isActiveSelf = false;
}

int Scenes::CountInBuild() {
    return static_cast<int>(ProjectSettings::Instance().scenes.size());
}

const std::string& Scenes::PathOf(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= CountInBuild()) {
        throw std::out_of_range(fmt::format("The project has no scene with build index {}", buildIndex));
    }
    return ProjectSettings::Instance().scenes[buildIndex];
}

SceneOperation Scenes::Load(const std::string& path) {
    return Instance().requests.emplace_back(Request{path, true}).progress;
}

Scene& Scenes::LoadNow(const std::string& path) {
    return Instance().Wake(Build(path));
}

// Looks only at loaded scenes, so a load that is still queued gives null here.
SceneOperation Scenes::Unload(const std::string& path) {
    if (!Instance().FindLoaded(path)) return nullptr;
    return Instance().requests.emplace_back(Request{path, false}).progress;
}

SceneOperation Scenes::Unload(int buildIndex) {
    return buildIndex >= 0 && buildIndex < CountInBuild() ? Unload(PathOf(buildIndex)) : nullptr;
}

GameObject* Scenes::FindObject(std::string_view name, Include include) {
    for (const auto& scene : Loaded()) {
        if (GameObject* found = FindBelow(scene->Top(), name, include)) return found;
    }
    return nullptr;
}

void Scenes::CheckAll() {
    for (const std::string& path : ProjectSettings::Instance().scenes) Build(path);
}

// At most one step a frame, so a load needs two turns at the front: one builds, the next wakes.
// Later requests wait until it is done.
void Scenes::EndFrame() {
    FreeDoomed();
    if (requests.empty()) return;
    Advance(requests.front());
    if (requests.front().progress->IsDone) requests.pop_front();
}

// Free removes the scene from the list, which is what ends the loop. A scene that is built but not
// yet woken goes with its request.
void Scenes::UnloadAll() {
    while (!loaded.empty()) Free(*loaded.back());
    requests.clear();
}

std::unique_ptr<Scene> Scenes::Build(const std::string& path) {
    const auto& listed = ProjectSettings::Instance().scenes;
    const auto entry = std::ranges::find(listed, path);
    auto scene = std::make_unique<Scene>(path, entry == listed.end() ? -1 : static_cast<int>(entry - listed.begin()));
    ObjectBuilder::BuildScene(Resources::Document(path), scene->Top());
    return scene;
}

Scene* Scenes::FindLoaded(const std::string& path) const {
    const auto found = std::ranges::find(loaded, path, &Scene::Path);
    return found == loaded.end() ? nullptr : found->get();
}

Scene& Scenes::Wake(std::unique_ptr<Scene> scene) {
    // The scene is listed before it is activated, so whatever activation runs already finds it in
    // Loaded(). The reference is to the scene itself and outlasts a regrowth of the vector.
    Scene& woken = *loaded.emplace_back(std::move(scene));
    woken.Top().SetActive(true);
    return woken;
}

void Scenes::Free(Scene& scene) {
    scene.Top().Retire();
    // Destroys the scene, so the reference must not be used after this line.
    std::erase_if(loaded, [&](const auto& owned) { return owned.get() == &scene; });
    FreeDoomed();
}

void Scenes::FreeDoomed() {
    // By index, because the callbacks may doom more.
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        GameObject* object = doomedObjects[i].Get();
        // Null means that the object is already gone, so it must not be deleted again.
        if (!object) continue;
        object->Retire();
        object->Detach();
        delete object;
    }
    doomedObjects.clear();
    // Components come after the objects. An object doomed during this loop stays listed for the
    // next FreeDoomed.
    for (size_t i = 0; i < doomedComponents.size(); ++i) {
        if (Component* component = doomedComponents[i].Get()) component->Object().FreeComponent(*component);
    }
    doomedComponents.clear();
}

// An unload whose scene is gone by its turn, as when the same path was asked for twice, still
// counts as done.
void Scenes::Advance(Request& request) {
    if (request.isLoad && !request.built) {
        request.built = Build(request.path);
        request.progress->Progress = 0.9f;
        return;
    }
    if (request.isLoad) {
        Wake(std::move(request.built));
    } else if (Scene* scene = FindLoaded(request.path)) {
        Free(*scene);
    }
    *request.progress = {1, true};
}

}  // namespace engine
