#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/layout.h"
#include "game/save/narrative_progress.h"
#include "game/ui/framework/hud_element.h"

namespace game {

class UIProgressBar;

/// One quest in the tracker: its task, its count, and a tick once it is completed.
class QuestHudItem final : public Behaviour {
public:
    void Init(const SaveData& progress, const Quest& quest);
    void MoveUp() const;

    game::QuestId QuestId = game::QuestId::None;
    /// Seconds since the quest was seen completed.
    float PostCompleteTime = 0;

    FIELDS(animator, progressBar, progressBarRewardLabel, taskLabel, countProgressBar, countProgressLabel, checkIcon,
           iconLabel)

private:
    void Update() override;
    void ShowCount();

    const SaveData* saveData = nullptr;
    Ref<Animator> animator;
    Ref<UIProgressBar> progressBar;
    Ref<Label> progressBarRewardLabel;
    Ref<Label> taskLabel;
    Ref<Image> countProgressBar;
    Ref<Label> countProgressLabel;
    Ref<GameObject> checkIcon;
    Ref<Label> iconLabel;
    std::optional<QuestProgressData> shownCount;
    bool isHiding = false;
};

/// The quest tracker. It shows the linear quests one at a time, and keeps each for a moment after it is completed.
class QuestsHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;

    FIELDS(verticalLayoutGroup, questHudItemTemplate, questsStackSize)

private:
    void Update() override;
    void TakeNextQuest();

    Ref<VerticalLayout> verticalLayoutGroup;
    Template questHudItemTemplate;
    int questsStackSize = 2;
    float questBlockedShowTime = 0;
    bool isMoveUp = false;
    std::vector<Ref<QuestHudItem>> hudItems;
};

}  // namespace game
