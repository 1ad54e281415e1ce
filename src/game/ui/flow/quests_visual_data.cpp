#include "engine/scene/component_type.h"
#include "game/game.h"

namespace game {

/// Marks an object as belonging to the look of the quests. It holds nothing and does nothing.
class QuestsVisualData final : public Component {};
REGISTER_COMPONENT(QuestsVisualData);

}  // namespace game
