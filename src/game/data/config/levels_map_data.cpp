#include "game/data/config/levels_map_data.h"

#include "game/data/checks.h"

namespace game {

void LevelsMapData::OnLoaded(const Content& source) const {
    RequireEntries(source, "MapCells", MapCells);
    // A path is dotted until it arrives, which it never would with a step of zero.
    RequirePositive(source, "DottedLineDelta", std::min(DottedLineDelta.x, DottedLineDelta.y));
}

}  // namespace game
