/*
 * Reads the description of an object into a plan. From starts with a copy of the template's plan,
 * if one is named, and Apply lays the description's keys over it. Overrides run Apply again on a
 * descendant found by its path, while children go through From and may instance templates of their
 * own.
 */
#include "engine/scene/object_plan.h"

#include <cctype>

#include "engine/assets/project_settings.h"
#include "engine/assets/resources.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

// Declared ahead because it and ApplyOverrides call each other.
void Apply(const Content& description, ObjectPlan& plan);

// The result points into a Children vector, so it holds only until that vector grows.
ObjectPlan* FindChild(ObjectPlan& plan, std::string_view path) {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(plan.Children, path.substr(0, slash), &ObjectPlan::Name);
    if (child == plan.Children.end()) return nullptr;
    return slash == std::string_view::npos ? &*child : FindChild(*child, path.substr(slash + 1));
}

/// Lays the fields over the template's component of that type, or adds a new one. A list stands for several.
void ApplyComponent(const Content& typeName, const Content& fields, ObjectPlan& plan) {
    const ComponentType* type = ComponentType::Find(typeName.Text());
    typeName.Require(type != nullptr, "the name of a component type");

    // Pairs items with components of this type in order. With parts A, B, A in the template, three
    // items for A go to the first part, the third part and a new one at the end.
    size_t next = 0;
    for (const Content& item : fields.IsList() ? fields.Items() : std::vector{fields}) {
        // A null item adds a component without fields, or leaves the template's one as it is but
        // still uses up its turn.
        item.Require(item.IsMap() || item.IsNull(), "a map of fields");
        while (next < plan.Components.size() && plan.Components[next].Type != type) ++next;
        if (next == plan.Components.size()) {
            plan.Components.push_back({type, item.Raw()});
        } else if (item.IsMap()) {
            plan.Components[next].Fields = Overlay(plan.Components[next].Fields, item.Raw());
        }
        ++next;
    }
}

void ApplyOverrides(const Content& overrides, ObjectPlan& plan) {
    for (const auto& [path, description] : overrides.Members()) {
        ObjectPlan* target = FindChild(plan, path.Text());
        path.Require(target != nullptr, "the path of an object in the template");
        Apply(description, *target);
    }
}

void Apply(const Content& description, ObjectPlan& plan) {
    for (const auto& [key, value] : description.Members()) {
        const std::string& name = key.Text();
        if (name == "name") {
            Load(value, plan.Name);
        } else if (name == "active") {
            Load(value, plan.IsActive);
        } else if (name == "layer") {
            plan.Layer = LoadLayer(value);
        } else if (name == "position") {
            Load(value, plan.Position);
        } else if (name == "rotation") {
            Load(value, plan.Rotation);
        } else if (name == "scale") {
            Load(value, plan.Scale);
        } else if (name == "children") {
            // Added after the template's children, which stay; changing those takes overrides.
            for (const Content& child : value.Items()) plan.Children.push_back(ObjectPlan::From(child));
        } else if (name == "overrides") {
            ApplyOverrides(value, plan);
        } else if (std::isupper(static_cast<unsigned char>(name[0]))) {
            // An empty key reads the terminating zero here and so ends in the failure below. The
            // cast is needed because isupper is undefined for negative values.
            ApplyComponent(key, value, plan);
        } else if (name != "template") {
            key.FailExpecting(
                "a component type, name, template, overrides, active, layer, position, rotation, "
                "scale or children");
        }
    }
}

}  // namespace

ObjectPlan ObjectPlan::From(const Content& description) {
    ObjectPlan plan;
    // Copied, so that what Apply changes stays out of the loaded template and its other instances.
    if (const auto base = description.Find("template")) plan = *Resources::Get<ObjectPlan>(base->Text(), base->Where());
    // Replaces the template's location, so messages point to the instance.
    plan.Where = description.Where();
    Apply(description, plan);
    // Checked last, since the name may come from the template.
    description.Require(!plan.Name.empty(), "an object with a name");
    return plan;
}

void Load(const Content& from, ObjectPlan& plan) {
    plan = ObjectPlan::From(from);
}

}  // namespace engine
