#pragma once

#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/object_plan.h"

namespace engine {

/// Turns plans into objects. The whole tree is made before any field is read, so references may point anywhere in it.
class ObjectBuilder {
public:
    /// The new object sleeps: none of its callbacks is made until Wake.
    static GameObject& Build(const ObjectPlan& plan, GameObject& parent);
    static GameObject& Wake(GameObject& object);

    /// Builds a scene file's list of objects below the sleeping `top`.
    static void BuildScene(const NodePtr& document, GameObject& top);

    /// The object that a path in content leads to.
    static GameObject& Follow(const Content& path);

private:
    GameObject& Make(const ObjectPlan& plan, GameObject& parent);
    void LoadFields(GameObject& searchLimit);

    struct Made {
        Component* component;
        const ObjectPlan::Part* part;
    };
    std::vector<Made> made;
};

}  // namespace engine
