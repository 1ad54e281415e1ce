/*
 * Enters lighting and ground holes on the stage's rosters as they are created, and describes a
 * hole in world units.
 */
#include "engine/render/scenery.h"

#include "engine/render/stage.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(SceneLighting);
REGISTER_COMPONENT(GroundHole);

void SceneLighting::OnCreate() {
    Stage::Instance().Lightings.Add(*this);
}

void GroundHole::OnLoaded(const Content& source) const {
    source.Field("depth").Require(depth > 0, "a depth above 0");
}

Opening GroundHole::ToOpening() const {
    // Only the x scale counts, and a mirroring one still gives a positive radius.
    return {GetTransform().Position(), radius * std::abs(GetTransform().WorldScale().x), depth, deepColor};
}

void GroundHole::OnCreate() {
    Stage::Instance().Holes.Add(*this);
}

}  // namespace engine
