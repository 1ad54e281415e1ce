/*
 * Gives the map's small widgets their looks and animations. LevelsMapScreen creates them from
 * templates and calls Init before any animation, because the waypoint and the pointer read their
 * sprites and timings through the config pointer stored there.
 */
#include "game/screens/levels_map/levels_map_widgets.h"

#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/static_data.h"
#include "game/services/localization/localized_text.h"

namespace game {

REGISTER_COMPONENT(LevelsMapCell);
REGISTER_COMPONENT(LevelsMapLayer);
REGISTER_COMPONENT(LevelsMapLevelName);
REGISTER_COMPONENT(LevelsMapLevelMarker);
REGISTER_COMPONENT(LevelsMapWaypoint);
REGISTER_COMPONENT(LevelsMapPointer);
REGISTER_COMPONENT(LevelsMapBlackHole);
REGISTER_COMPONENT(LevelsMapComingSoonPart);

// The scale is zeroed at once, not when the tween starts, so the widget stays invisible during the
// delay as well.
void PopIn(Transform& widget, const LevelsMapShowAnimationData& animation) {
    widget.SetLocalScale(Vector3(0));
    TweenScale(widget, 1, animation.Duration).SetDelay(animation.Delay).SetEase(animation.Ease);
}

// Only the address of the config is kept, so the config must outlive the dot.
void LevelsMapWaypoint::Init(const StaticData& config, bool isCompleted) {
    staticData = &config;
    image->SetSprite(isCompleted ? config.LevelsMap().CompletedWaypointSprite : config.LevelsMap().WaypointSprite);
}

void LevelsMapWaypoint::PlayCompleteAnimation() {
    image->SetSprite(staticData->LevelsMap().CompletedWaypointSprite);
}

void LevelsMapPointer::PlayShowAnimation() {
    PopIn(GetTransform(), staticData->LevelsMap().CurrentLevelPointerShowData);
}

void LevelsMapComingSoonPart::Init(bool isLastLevel) {
    if (isLastLevel) comingSoonLabelTransform->Object().SetActive(true);
}

}  // namespace game
