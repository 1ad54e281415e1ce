// How LevelsMapScreen lays its map out.
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/screens/levels_map/levels_map_screen.h"
#include "game/services/localization/localized_text.h"

namespace game {
namespace {

// Scale and rotation are reset so that nothing the template or the new parent brought along
// resizes or tilts the widget, and a depth of 0 keeps it level with its parent.
void SetChildPosition(RectTransform& child, Vector2 position) {
    child.SetLocalScale(Vector3(1));
    child.SetLocalRotation({});
    child.SetAnchoredPosition3D({position, 0});
}

// Instantiates the template under the parent's object. The position is relative to that parent,
// and without one the widget sits at its anchor.
template <class Widget>
Widget& Place(const Template& source, const Component& parent, Vector2 position = {}) {
    auto& widget = source.Instantiate<Widget>(parent.Object());
    SetChildPosition(RectOf(widget), position);
    return widget;
}

}  // namespace

// Cells are created from the last level down, so with 5 levels mapCells[0] belongs to level 4 and
// mapCells[4] to level 0; CellRect undoes this order. At least one level must be configured,
// because the coming-soon part hangs on the first cell created.
void LevelsMapScreen::CreateBackgroundLayer() {
    for (int level = LevelsCount() - 1; level >= 0; --level) {
        auto& cell = Place<LevelsMapCell>(levelsMapCellTemplate, contentView->ContentRect());
        cell.BackgroundImage().SetSprite(Map().MapCells[level].BackgroundSprite);
        mapCells.emplace_back(cell);
    }
    comingSoonLevelsMapPart = Place<LevelsMapComingSoonPart>(comingSoonLevelsMapPartTemplate, *mapCells.front(),
                                                             Map().ComingSoonLevelsMapPartOffset);
    // As the first sibling it is drawn before the cell's other children and stays behind them.
    comingSoonLevelsMapPart->Object().SetSiblingIndex(0);
    // The methods that fill the layer above read the cells' positions, so the layout must be
    // settled before they run.
    RebuildAllLayouts();
}

// What is added later is drawn on top.
void LevelsMapScreen::CreateMetaDataLayer() {
    metaDataLayer = Place<LevelsMapLayer>(levelsMapLayerTemplate, contentView->ContentRect());
    AddLevelsNames();
    AddWaypoints();
    AddLevelsMarkers();
    AddUnlockLevelBubble();
    RebuildAllLayouts();
}

void LevelsMapScreen::AddLevelsNames() {
    for (int level = 0; level < LevelsCount(); ++level) {
        const Vector2 position = GetMapCellPosition(level) + Map().LevelNameOffset;
        const auto& name = Place<LevelsMapLevelName>(levelNameTemplate, *metaDataLayer, position);
        name.LevelNameText().SetLocalizeKey(Map().MapCells[level].LevelName);
    }
}

// Sets dots from each marker towards the next, DottedLineDelta apart. On a path 100 long with a
// delta of 30 they stand at 0, 30, 60 and 90; on one exactly 90 long, the dot at 90 is left out.
// The delta must not be zero, or the walk would never end.
void LevelsMapScreen::AddWaypoints() {
    for (int level = 0; level + 1 < LevelsCount(); ++level) {
        const Vector2 start = GetMarkerPosition(level);
        const Vector2 path = GetMarkerPosition(level + 1) - start;
        const Vector2 step = Normalized(path) * Map().DottedLineDelta;

        // A leg gets its entry even if no dot fits, so that mapWaypoints[n] stays the leg from
        // level n to n + 1.
        auto& dots = mapWaypoints.emplace_back();
        for (Vector2 walked{0}; length(walked) < length(path); walked += step) {
            auto& dot = Place<LevelsMapWaypoint>(waypointTemplate, *metaDataLayer, start + walked);
            // With the player in level 2, legs 0 and 1 are drawn completed. Leg 2 stays plain
            // until PlayJourney completes it dot by dot.
            dot.Init(*StaticData, GetLevelState(level) == LevelState::Passed);
            dots.emplace_back(dot);
        }
    }
}

void LevelsMapScreen::AddLevelsMarkers() {
    for (int level = 0; level < LevelsCount(); ++level) {
        const Vector2 position = GetMarkerPosition(level);
        auto& marker = Place<LevelsMapLevelMarker>(levelMarkerTemplate, *metaDataLayer, position);
        marker.LevelMarkerImage().SetSprite(GetLevelMarkerSprite(level));
        mapMarkers.emplace_back(marker);

        // One level at most is Current, and its pointer shares the marker's position. Show uses
        // the pointer without a test, so the saved level index must lie on the map.
        if (GetLevelState(level) != LevelState::Current) continue;
        levelsMapPointer = Place<LevelsMapPointer>(levelsMapPointerTemplate, *metaDataLayer, position);
        levelsMapPointer->Init(*StaticData);
    }
}

void LevelsMapScreen::AddUnlockLevelBubble() {
    const int next = SaveData->LevelIndex + 1;
    // With 5 levels and the player in level 4, next is 5 and no bubble is made, which is why Show
    // and OnCurrencyUpdate test the reference first.
    if (next >= LevelsCount()) return;

    const Vector2 position = GetMarkerPosition(next) + Map().GoToLevelBubbleOffset;
    unlockLevelBubble = Place<UnlockLevelBubble>(unlockLevelBubbleTemplate, *metaDataLayer, position);
    unlockLevelBubble->Init(*StaticData, *RuntimeData, next);
    listeners += unlockLevelBubble->GoToLevel.Connect([this](int levelIndex) { GoToLevelButton_OnClick(levelIndex); });
}

// The hole is born under the marker only to take its place on the map. It then moves to the
// screen, so that it neither shrinks with the marker in PlayJourney nor scrolls with the content.
// The scale is zeroed last, since keeping the world placement may change the local scale.
void LevelsMapScreen::CreateBlackHole(int levelIndex) {
    levelsMapBlackHole = Place<LevelsMapBlackHole>(levelsMapBlackHoleTemplate, *mapMarkers.at(levelIndex));
    levelsMapBlackHole->Object().SetParent(Object(), Keep::WorldPlacement);
    levelsMapBlackHole->GetTransform().SetLocalScale(Vector3(0));
}

const LevelsMapData& LevelsMapScreen::Map() const {
    return StaticData->LevelsMap();
}

int LevelsMapScreen::LevelsCount() const {
    return static_cast<int>(Map().MapCells.size());
}

// Turns a level index into a place in the top-down list: with 5 levels, level 1 is found at index
// 3. An index off the map makes at() throw.
RectTransform& LevelsMapScreen::CellRect(int levelIndex) const {
    return RectOf(*mapCells.at(LevelsCount() - 1 - levelIndex));
}

// Adding the content's size carries the cell's anchored position over into the layer's space. The
// result holds only once the cells have been laid out.
Vector2 LevelsMapScreen::GetMapCellPosition(int levelIndex) const {
    return CellRect(levelIndex).AnchoredPosition() + contentView->ContentRect().Size();
}

Vector2 LevelsMapScreen::GetMarkerPosition(int levelIndex) const {
    return GetMapCellPosition(levelIndex) + Map().MapCells[levelIndex].LevelMarkerOffset;
}

LevelState LevelsMapScreen::GetLevelState(int levelIndex) const {
    if (levelIndex == SaveData->LevelIndex) return LevelState::Current;
    return levelIndex < SaveData->LevelIndex ? LevelState::Passed : LevelState::Locked;
}

// Locked levels share one sprite, while the others have their own. The current level gets the same
// sprite that PlayJourney gives a marker when it is unlocked.
const Sprite& LevelsMapScreen::GetLevelMarkerSprite(int levelIndex) const {
    const LevelState state = GetLevelState(levelIndex);
    if (state == LevelState::Locked) return Map().LockedLevelMarkerSprite;
    const LevelsMapCellData& cell = Map().MapCells[levelIndex];
    return state == LevelState::Passed ? cell.PassedLevelMarkerSprite : cell.LevelMarkerSprite;
}

}  // namespace game
