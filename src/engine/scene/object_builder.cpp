/*
 * Builds objects from plans in two passes. Make lays out the tree and notes each component beside
 * its part of the plan; LoadFields then reads the fields, when every object of the tree exists to
 * be referred to. Follow resolves paths during that second pass, and its outward search stops at
 * buildRoot, which LoadFields sets. Activity flags stay false throughout, so component callbacks
 * wait for UpdateActivity.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/component_type.h"

namespace engine {
namespace {

/// The root of the tree whose fields are being read: no path leads out of it.
GameObject* buildRoot = nullptr;

/// The shallowest object of that name at or below `scope`.
GameObject* FindShallowest(GameObject& scope, std::string_view name, const Content& path) {
    // Goes level by level, so a child named Title wins over a grandchild of that name. Two on the
    // same level are ambiguous and fail.
    for (std::vector<GameObject*> level{&scope}; !level.empty();) {
        GameObject* found = nullptr;
        std::vector<GameObject*> below;
        for (GameObject* object : level) {
            // The exchange returns the previous match, which is null for the first one on this
            // level.
            if (object->Name() == name && std::exchange(found, object)) {
                path.FailExpecting(fmt::format("a path to one object ('{}' has several of that name)", scope.Path()));
            }
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

GameObject* Above(const GameObject& object) {
    if (&object == buildRoot) return nullptr;
    // A scene's roots report no parent, so the step up from them leads to the hidden top, from
    // where the other roots can be found.
    return object.Parent() ? object.Parent() : buildRoot;
}

GameObject* FindNearest(GameObject& start, std::string_view name, const Content& path) {
    for (GameObject* scope = &start; scope; scope = Above(*scope)) {
        if (GameObject* found = FindShallowest(*scope, name, path)) return found;
    }
    return nullptr;
}

NodePtr WithoutKey(const Node& map, std::string_view key) {
    // Copied because a template's plan may share this node, and its next instance still needs the
    // key.
    auto rest = std::make_shared<Node>(map);
    std::erase_if(rest->Members, [&](const Node::Member& member) { return member.Key == key; });
    return rest;
}

}  // namespace

GameObject& ObjectBuilder::Build(const ObjectPlan& plan, GameObject& parent) {
    ObjectBuilder builder;
    GameObject& object = builder.Make(plan, parent);
    // The object is its own search limit, so its paths cannot reach into the parent it is built
    // under.
    builder.LoadFields(object);
    return object;
}

GameObject& ObjectBuilder::Wake(GameObject& object) {
    object.UpdateActivity();
    return object;
}

void ObjectBuilder::BuildScene(const NodePtr& document, GameObject& top) {
    // Has to outlive LoadFields, because the builder keeps pointers to the parts in it.
    const auto plans = Content(document).As<std::vector<ObjectPlan>>();
    ObjectBuilder builder;
    for (const ObjectPlan& plan : plans) builder.Make(plan, top);
    builder.LoadFields(top);
}

GameObject& ObjectBuilder::Follow(const Content& path) {
    GameObject* object = path.Scope();
    path.Require(object != nullptr, "no reference to an object outside a scene or template");

    const std::string_view text = path.Text();
    // "../Panel/Title" takes three steps, starting at 0, 3 and 9. At the last one find gives npos,
    // and substr cuts the oversized length down to what remains.
    for (size_t start = 0; object && start <= text.size();) {
        const std::string_view step = text.substr(start, text.find('/', start) - start);
        if (step == "..") {
            object = Above(*object);
        } else if (step != ".") {
            // Only a name at the very start is searched for outward; a later one must be a direct
            // child of the object reached so far.
            object = start == 0 ? FindNearest(*object, step, path) : object->Find(step);
        }
        start += step.size() + 1;
    }
    path.Require(object != nullptr, "the path of an object");
    return *object;
}

GameObject& ObjectBuilder::Make(const ObjectPlan& plan, GameObject& parent) {
    // Needed before the object, whose constructor takes ownership of its transform.
    const auto ownTransform = std::ranges::find_if(plan.Components, [](auto& part) { return part.Type->IsTransform; });
    std::unique_ptr<Transform> transform(ownTransform == plan.Components.end()
                                             ? new Transform
                                             : static_cast<Transform*>(ownTransform->Type->Create().release()));
    GameObject& object = *new GameObject(plan.Name, std::move(transform), &parent);
    // Set directly, because SetActive could make callbacks before the fields are loaded.
    object.isActiveSelf = plan.IsActive;
    object.layer = plan.Layer.value_or(0);
    object.transform->where = plan.Where;
    if (plan.Position) object.transform->SetLocalPosition(*plan.Position);
    object.transform->SetLocalRotation(plan.Rotation);
    object.transform->SetLocalScale(plan.Scale);

    for (const ObjectPlan::Part& part : plan.Components) {
        // The object already holds its transform, so that part is only noted, for its fields to be
        // read later.
        Component& component = part.Type->IsTransform ? *object.transform : object.Attach(part.Type->Create());
        component.where = part.Fields->Where;
        made.push_back({&component, &part});
    }
    for (const ObjectPlan& child : plan.Children) Make(child, object);
    return object;
}

void ObjectBuilder::LoadFields(GameObject& searchLimit) {
    // A field may load a template, which is built in its turn.
    struct RestoreRoot {
        // Restored by a destructor so that the outer build gets its root back even when a field
        // fails to load.
        GameObject* outer;
        ~RestoreRoot() { buildRoot = outer; }
    } const restore{std::exchange(buildRoot, &searchLimit)};

    for (const auto& [component, part] : made) {
        NodePtr fields = part->Fields;
        // Belongs to every component, so it is read here and taken out before the type's own Load
        // sees the map.
        if (const NodePtr enabled = fields->Find("enabled")) {
            component->isEnabled = Content(enabled).As<bool>();
            fields = WithoutKey(*fields, "enabled");
        }
        part->Type->Load(Content(fields, &component->Object()), *component);
    }
}

}  // namespace engine
