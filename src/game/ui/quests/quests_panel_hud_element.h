#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/layout.h"
#include "game/save/narrative_progress.h"
#include "game/ui/framework/hud_element.h"

namespace game {

/// One quest in the panel, with its reward and, once it is completed, a button to claim that. Its object takes the
/// name of its quest.
class QuestPanelItem final : public Component {
public:
    Signal<QuestPanelItem&> OnQuestClaimed;

    void Init(const Quest& quest, const SaveData& saveData, const StaticData& staticData);

    game::QuestId QuestId = game::QuestId::None;

    FIELDS(claimButton, questLabel, progressLabel, progressImage, rewardLabels)

private:
    void OnEnable() override;
    void OnDisable() override { clicked.Disconnect(); }

    Ref<Button> claimButton;
    Ref<Label> questLabel;
    Ref<Label> progressLabel;
    Ref<Image> progressImage;
    std::vector<Ref<Label>> rewardLabels;
    Connection clicked;
};

/// The list of quests, and the only place where their rewards are paid.
class QuestsPanelHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;
    void UpdateView() override;

    FIELDS(closeButtons, hudElementType, questPanelItemTemplate, contentRect, pointClaimParticle)

private:
    void AddItem();
    void RemoveItem(Ref<QuestPanelItem> item);
    void FitListToItems() const;
    void ClaimReward(QuestPanelItem& item);

    std::vector<Ref<Button>> closeButtons;
    HudElementType hudElementType = HudElementType::None;
    Template questPanelItemTemplate;
    Ref<ScrollView> contentRect;
    Template pointClaimParticle;
    std::vector<Ref<QuestPanelItem>> questItems;
    Ref<VerticalLayout> verticalLayoutGroup;
};

}  // namespace game
