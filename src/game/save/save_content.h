#pragma once

#include "engine/assets/fields.h"

namespace game {

/// The number by which saved state finds a level object again. An object has the same one in every level.
struct SaveContent {
    int ContentId = 0;

    FIELDS(ContentId)
};

}  // namespace game
