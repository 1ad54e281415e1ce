#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/screens/levels_map/levels_map_widgets.h"
#include "game/screens/levels_map/unlock_level_bubble.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

struct LevelsMapData;

/// Where a level lies from the player's.
enum class LevelState { None = 0, Current = 1, Passed = 2, Locked = 3 };

/// Every level on one tall map, the first at the bottom, where the player pays for the next and travels there.
/// It is built anew for each level.
class LevelsMapScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::LevelsMap; }
    void Init(const LevelContext& level) override;
    void Shutdown() override;
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreen, closeButton, contentView, levelsMapLayerTemplate, levelsMapCellTemplate,
                     comingSoonLevelsMapPartTemplate, levelNameTemplate, levelMarkerTemplate, levelsMapPointerTemplate,
                     waypointTemplate, unlockLevelBubbleTemplate, levelsMapBlackHoleTemplate)

private:
    void CreateBackgroundLayer();
    void CreateMetaDataLayer();
    void AddLevelsNames();
    void AddWaypoints();
    void AddLevelsMarkers();
    void AddUnlockLevelBubble();

    const LevelsMapData& Map() const;
    int LevelsCount() const;
    RectTransform& CellRect(int levelIndex) const;
    /// These two are in the space of the layer over the cells.
    Vector2 GetMapCellPosition(int levelIndex) const;
    Vector2 GetMarkerPosition(int levelIndex) const;
    LevelState GetLevelState(int levelIndex) const;
    const Sprite& GetLevelMarkerSprite(int levelIndex) const;

    void ScrollToCurrentLevel();
    void OnCurrencyUpdate();
    void CloseButton_OnClick();
    void GoToLevelButton_OnClick(int levelIndex);
    void CreateBlackHole(int levelIndex);
    Sequence PlayJourney(int levelIndex);
    void Arrive(int levelIndex);

    Ref<Button> closeButton;
    Ref<ScrollView> contentView;
    Template levelsMapLayerTemplate;
    Template levelsMapCellTemplate;
    Template comingSoonLevelsMapPartTemplate;
    Template levelNameTemplate;
    Template levelMarkerTemplate;
    Template levelsMapPointerTemplate;
    Template waypointTemplate;
    Template unlockLevelBubbleTemplate;
    Template levelsMapBlackHoleTemplate;

    /// From the top: the last level's comes first.
    std::vector<Ref<LevelsMapCell>> mapCells;
    std::vector<Ref<LevelsMapLevelMarker>> mapMarkers;
    /// By the level that each path leaves.
    std::vector<std::vector<Ref<LevelsMapWaypoint>>> mapWaypoints;
    Ref<LevelsMapLayer> metaDataLayer;
    Ref<LevelsMapComingSoonPart> comingSoonLevelsMapPart;
    Ref<LevelsMapPointer> levelsMapPointer;
    /// Empty in the last level.
    Ref<UnlockLevelBubble> unlockLevelBubble;
    Ref<LevelsMapBlackHole> levelsMapBlackHole;
    Sequence goToNextLevelSequence;
    Connection closeClick;
};

}  // namespace game
