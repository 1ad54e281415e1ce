/*
 * Turns content into a shared, constant plan and builds copies of objects from it. Copies of a
 * Template share one plan; using an empty one throws in Plan().
 */
#include "engine/scene/template.h"

#include "engine/scene/object_builder.h"
#include "engine/scene/object_plan.h"
#include "engine/scene/scenes.h"

namespace engine {

const std::string& Template::Name() const {
    return Plan().Name;
}

GameObject& Template::Instantiate(GameObject& parent) const {
    return ObjectBuilder::Wake(ObjectBuilder::Build(Plan(), parent));
}

GameObject& Template::Instantiate(GameObject& parent, Vector3 position, Quaternion rotation) const {
    GameObject& object = ObjectBuilder::Build(Plan(), parent);
    // Placed before it is woken, so that nothing run on waking sees the authored position.
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return ObjectBuilder::Wake(object);
}

const ObjectPlan& Template::Plan() const {
    if (!plan) throw std::logic_error("Used a template that is empty");
    return *plan;
}

void Load(const Content& from, Template& value) {
    if (from.IsNull()) {
        value = {};
    } else if (from.IsScalar()) {
        value = *Resources::Get<Template>(from.Text(), from.Where());
    } else {
        value.plan = std::make_shared<const ObjectPlan>(ObjectPlan::From(from));
        // The plan is built once below a throwaway scene that is never woken, so that content
        // which cannot be built fails at loading rather than at the first copy.
        const Scene trial("", -1);
        ObjectBuilder::Build(*value.plan, trial.Top());
    }
}

}  // namespace engine
