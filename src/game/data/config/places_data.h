/*
 * Pairs an indicator template with its offset for each kind of farm place.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/base/math.h"
#include "engine/scene/template.h"
#include "game/game.h"

namespace game {

struct SheepCampData {
    float SheepsCreationRadiusFactor = 0;
    Template SheepsWoolIndicatorTemplate;
    Vector3 SheepsWoolIndicatorOffset;
    FIELDS(SheepsCreationRadiusFactor, SheepsWoolIndicatorTemplate, SheepsWoolIndicatorOffset)
};

struct CropPlaceData {
    Template IndicatorTemplate;
    Vector3 IndicatorOffset;
    FIELDS(IndicatorTemplate, IndicatorOffset)
};

/// The indicators that float over farm places. No level has such places.
struct PlacesData {
    SheepCampData SheepCamp;
    // The three crop places share one record type, so a field added to CropPlaceData reaches them
    // all, while the sheep camp has its own record with a radius factor.
    CropPlaceData WheatCellsField;
    CropPlaceData WheatField;
    CropPlaceData Corn;
    FIELDS(SheepCamp, WheatCellsField, WheatField, Corn)
};

}  // namespace game
