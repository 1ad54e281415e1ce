#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"

namespace engine {

struct ObjectPlan;

/// A tree of objects to make copies of. In content it is a resource path or an object written in place; either way
/// it is checked as it is loaded, and its references stay inside it.
class Template {
public:
    /// The template at a resource path.
    static Template At(const std::string& path) { return *Resources::Get<Template>(path); }

    explicit operator bool() const { return plan != nullptr; }
    const std::string& Name() const;

    /// A copy, named as the template, last below `parent`, placed as authored.
    GameObject& Instantiate(GameObject& parent) const;
    /// The same at a position and rotation in the world.
    GameObject& Instantiate(GameObject& parent, Vector3 position, Quaternion rotation = {}) const;

    /// Makes a copy and gives its component T.
    template <class T>
    T& Instantiate(GameObject& parent) const {
        return Instantiate(parent).RequireComponent<T>();
    }

    friend void Load(const Content& from, Template& value);

private:
    const ObjectPlan& Plan() const;

    std::shared_ptr<const ObjectPlan> plan;
};

}  // namespace engine
