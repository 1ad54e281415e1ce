/*
 * Plain records that content fills through their FIELDS lists: materials for activated and
 * deactivated machine zones, and a mesh path for each customer skin.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "game/game.h"

namespace game {

struct SkinData {
    std::string MeshPath;
    FIELDS(MeshPath)
};

/// The looks of zones and customers.
struct VisualData {
    Asset<Material> ActivatedMachineZoneMaterial;
    Asset<Material> DeactivatedMachineZoneMaterial;
    std::vector<SkinData> CustomersSkins;
    FIELDS(ActivatedMachineZoneMaterial, DeactivatedMachineZoneMaterial, CustomersSkins)
};

}  // namespace game
