#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/type.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether a search passes over inactive objects.
enum class Include { ActiveOnly, Inactive };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of a scene's tree, with a transform and components. Its parent, or its scene, owns it.
class GameObject final : public Tracked {
public:
    /// A new empty object, last below `parent`.
    static GameObject& Create(std::string name, GameObject& parent);

    ~GameObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from its root down to it, joined by "/".
    std::string Path() const;
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    Transform& GetTransform() const { return *transform; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Frees it and all below it at the end of the frame. Until then nothing changes.
    void Destroy();
    void DestroyChildren();

    /// Null for a root.
    GameObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Walk a copy if the loop moves children.
    const std::vector<GameObject*>& Children() const { return children; }
    /// Makes it the last child of `newParent`.
    void SetParent(GameObject& newParent, Keep keep = Keep::WorldPlacement);
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsWithin(const GameObject& ancestor) const;
    /// A descendant by the names that lead down to it, "Panel/Title"; null when there is none.
    GameObject* Find(std::string_view path) const;

    template <std::derived_from<Component> T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
        static_cast<Component&>(component).CreateIfActive();
        static_cast<Component&>(component).UpdateRunning();
        return component;
    }
    /// Disables the component now and frees it at the end of the frame.
    void RemoveComponent(Component& component);

    // Lookups take any base or interface of a component, and go in component order, depth first. The object that
    // is asked always counts, active or not.

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Fails, naming the object's place in content, when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissingComponent(TypeName<T>());
        return *component;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        T* found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->IsSearched(include)) found = (*child)->GetComponentInChildren<T>(include);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        AppendComponentsInChildren(found, include);
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

private:
    friend class ObjectBuilder;
    friend class Scene;
    friend class Scenes;

    GameObject(std::string name, std::unique_ptr<Transform> transform, GameObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    /// Brings IsActiveInHierarchy() up to date from here down, then makes the callbacks that follow from it.
    void UpdateActivity();
    void UpdateActivityFlags();
    void ForEachComponentBelow(void (*call)(Component&));
    /// Disables everything from here down and tells it that it is being destroyed.
    void Retire();
    static void NotifyDestroyed(Component& component);
    void FreeComponent(Component& component);
    [[noreturn]] void ThrowMissingComponent(std::string_view type) const;

    bool IsSearched(Include include) const { return isActiveSelf || include == Include::Inactive; }

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& found, Include include) const {
        AppendComponents(found);
        for (const GameObject* child : children) {
            if (child->IsSearched(include)) child->AppendComponentsInChildren(found, include);
        }
    }

    std::string name;
    /// The roots of a scene hang below one hidden object, which alone has no parent.
    GameObject* parent;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
};

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const {
    return object->RequireComponent<T>();
}

}  // namespace engine
