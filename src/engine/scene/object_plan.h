#pragma once

#include <string>
#include <vector>

#include "engine/assets/content.h"

namespace engine {

struct ComponentType;

/// An object as content describes it, with the template that it instances and its overrides already worked in.
/// docs/content.md gives the format.
struct ObjectPlan {
    struct Part {
        const ComponentType* Type;
        NodePtr Fields;
    };

    static ObjectPlan From(const Content& description);

    std::string Name;
    SourceLocation Where;
    bool IsActive = true;
    std::optional<int> Layer;
    std::optional<Vector3> Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    std::vector<Part> Components;
    std::vector<ObjectPlan> Children;
};

/// Reads an object, which is how a file that others instance as `template` is loaded once.
void Load(const Content& from, ObjectPlan& plan);

}  // namespace engine
