#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

class LocalizedUiText;
struct LevelsMapShowAnimationData;

/// Grows a widget of the map out of nothing.
void PopIn(Transform& widget, const LevelsMapShowAnimationData& animation);

/// One level's stretch of the map.
class LevelsMapCell final : public Component {
public:
    Image& BackgroundImage() const { return *backgroundImage; }

    FIELDS(backgroundImage)

private:
    Ref<Image> backgroundImage;
};

/// Holds all that lies over the cells.
class LevelsMapLayer final : public Component {};

/// The sign with a level's name.
class LevelsMapLevelName final : public Component {
public:
    LocalizedUiText& LevelNameText() const { return *levelNameText; }

    FIELDS(levelNameText)

private:
    Ref<LocalizedUiText> levelNameText;
};

/// A level's place on the path.
class LevelsMapLevelMarker final : public Component {
public:
    Image& LevelMarkerImage() const { return *levelMarkerImage; }

    FIELDS(levelMarkerImage)

private:
    Ref<Image> levelMarkerImage;
};

/// One dot of the path between two markers.
class LevelsMapWaypoint final : public Component {
public:
    void Init(const StaticData& config, bool isCompleted);
    void PlayCompleteAnimation();

    FIELDS(image)

private:
    Ref<Image> image;
    const StaticData* staticData = nullptr;
};

/// Stands on the marker of the level that the player is in.
class LevelsMapPointer final : public Component {
public:
    void Init(const StaticData& config) { staticData = &config; }
    void PlayShowAnimation();

private:
    const StaticData* staticData = nullptr;
};

/// Swallows the screen on the way to the next level.
class LevelsMapBlackHole final : public Component {};

/// What lies beyond the last level.
class LevelsMapComingSoonPart final : public Component {
public:
    void Init(bool isLastLevel);

    FIELDS(comingSoonLabelTransform)

private:
    Ref<RectTransform> comingSoonLabelTransform;
};

}  // namespace game
