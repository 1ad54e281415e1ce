/*
 * Keeps the scene tree and turns changes of activity into component callbacks. A new parent or
 * active flag leads to UpdateActivity, which settles the flags of the whole subtree before it
 * creates, enables or disables components. Destruction is put off: Destroy and RemoveComponent
 * only queue on Scenes, while Retire and FreeComponent make the last callbacks. Children are held
 * by raw pointer and deleted by their parent's destructor.
 */
#include "engine/scene/game_object.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform, GameObject* parent)
    : name(std::move(name)), parent(parent), transform(transform.get()) {
    // The initialiser list took the raw pointer before ownership moves here, so Attach can already
    // give it to the transform itself, which becomes the first component.
    Attach(std::move(transform));
    if (parent) parent->children.push_back(this);
}

GameObject::~GameObject() {
    for (const GameObject* child : std::exchange(children, {})) delete child;
}

GameObject& GameObject::Create(std::string name, GameObject& parent) {
    auto* object = new GameObject(std::move(name), std::make_unique<Transform>(), &parent);
    object->UpdateActivity();
    return *object;
}

std::string GameObject::Path() const {
    // Parent() is null at a root, which keeps the hidden top object's name out of the path.
    return Parent() ? parent->Path() + '/' + name : name;
}

void GameObject::SetActive(bool active) {
    isActiveSelf = active;
    UpdateActivity();
}

void GameObject::Destroy() {
    Scenes::Instance().doomedObjects.emplace_back(this);
}

void GameObject::DestroyChildren() {
    // Destroy only queues, so the list does not change under this loop.
    for (GameObject* child : children) child->Destroy();
}

void GameObject::SetParent(GameObject& newParent, Keep keep) {
    // Checked before anything is changed. IsWithin counts the object itself, so it cannot become
    // its own parent either.
    if (newParent.IsWithin(*this)) throw std::logic_error(fmt::format("'{}' cannot be put below itself", Path()));

    // World placement depends on the parent, so it is read before the move.
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
    const Vector3 scale = transform->WorldScale();
    Detach();
    parent = &newParent;
    parent->children.push_back(this);
    transform->Invalidate();
    transform->OnParentChanged();

    if (keep == Keep::WorldPlacement) {
        const Vector3 inherited = parent->transform->WorldScale();
        transform->SetPositionAndRotation(position, rotation);
        // Works per axis: a world scale of 6 below an inherited 2 needs a local 3. Where the
        // inherited scale is 0 the division means nothing, and the old local scale stays.
        transform->SetLocalScale(glm::mix(scale / inherited, transform->LocalScale(), glm::equal(inherited, {})));
    }
    // Comes last, so callbacks find the object in its final place.
    UpdateActivity();
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void GameObject::SetSiblingIndex(int index) {
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Follows the first child of that name only; a later namesake is not tried if the rest of the
    // path fails.
    const auto child = std::ranges::find(children, path.substr(0, slash), &GameObject::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

void GameObject::RemoveComponent(Component& component) {
    component.SetEnabled(false);
    Scenes::Instance().doomedComponents.emplace_back(component);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    component->objectTransform = transform;
    return *components.emplace_back(std::move(component));
}

void GameObject::Detach() {
    std::erase(parent->children, this);
}

void GameObject::UpdateActivity() {
    // Descendants depend on this flag and their own, so if it stands, nothing below can change.
    if (isActiveInHierarchy == (isActiveSelf && (!parent || parent->isActiveInHierarchy))) return;
    UpdateActivityFlags();
    if (isActiveInHierarchy) ForEachComponentBelow([](Component& component) { component.CreateIfActive(); });
    ForEachComponentBelow([](Component& component) { component.UpdateRunning(); });
}

void GameObject::UpdateActivityFlags() {
    isActiveInHierarchy = isActiveSelf && (!parent || parent->isActiveInHierarchy);
    for (GameObject* child : children) {
        // Below a child that is itself switched off, the flags are already false and stay so.
        if (child->isActiveSelf) child->UpdateActivityFlags();
    }
}

void GameObject::ForEachComponentBelow(void (*call)(Component&)) {
    // A callback may add components and add or move children. Every call is safe to repeat, so a child's place is
    // simply visited again when the child has left it.
    for (size_t i = 0; i < components.size(); ++i) call(*components[i]);
    for (size_t i = 0; i < children.size();) {
        GameObject* child = children[i];
        child->ForEachComponentBelow(call);
        // If A leaves A, B during its call, B slides to index 0 and is visited next.
        if (i < children.size() && children[i] == child) ++i;
    }
}

void GameObject::Retire() {
    SetActive(false);
    ForEachComponentBelow(NotifyDestroyed);
}

void GameObject::NotifyDestroyed(Component& component) {
    // Clearing the flag first limits this to one OnDestroy, even if the walk comes by again, and
    // leaves out components that were never created.
    if (std::exchange(component.isCreated, false)) component.OnDestroy();
}

void GameObject::FreeComponent(Component& component) {
    // Disabled once more, because it may have been enabled again since RemoveComponent queued it.
    component.SetEnabled(false);
    NotifyDestroyed(component);
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

void GameObject::ThrowMissingComponent(std::string_view type) const {
    throw ContentError(transform->Where(), fmt::format("expected a {} on '{}'", type, Path()));
}

}  // namespace engine
