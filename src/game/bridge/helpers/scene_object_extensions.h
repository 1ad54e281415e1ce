#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "game/game.h"

namespace game {

/// The components of type T on the descendants of the object that `component` is on, depth first.
template <class T>
std::vector<T*> GetComponentsOnlyInChildren(const Component& component, Include include = Include::ActiveOnly) {
    GameObject& object = component.Object();
    std::vector<T*> found = object.GetComponentsInChildren<T>(include);
    // The object's own come first.
    found.erase(found.begin(), found.begin() + std::ssize(object.GetComponents<T>()));
    return found;
}

inline void SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (GameObject* child : object.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace game
