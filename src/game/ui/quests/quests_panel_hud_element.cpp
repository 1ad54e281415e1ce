/*
 * Lists the active quests with their rewards and pays a reward when its button is pressed.
 * UpdateView matches the number of items to the number of quests and rebinds each item by index,
 * so items are reused between openings. A press travels from the item's button through
 * OnQuestClaimed to ClaimReward, which changes the save data and removes the item. The content
 * height is set by hand after each such change.
 */
#include "game/ui/quests/quests_panel_hud_element.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/config/currencies_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/narrative/quests/quest.h"
#include "game/save/save_data.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/control_panel/control_panel_hud_element.h"

namespace game {

REGISTER_COMPONENT(QuestPanelItem);
REGISTER_COMPONENT(QuestsPanelHudElement);

// An item may have shown another quest before, so everything that depends on the quest is written
// again, including the visibility of the claim button.
void QuestPanelItem::Init(const Quest& quest, const SaveData& saveData, const StaticData& staticData) {
    const NarrativeProgress& story = saveData.NarrativeProgress;
    QuestId = quest.Id;
    Object().SetName(fmt::format("{}", QuestId));
    questLabel->SetText(Localization::Localize(quest.HudText));

    // A progress file may name a quest as completed without having its count.
    const auto found = story.ActiveQuestsProgressData.find(QuestId);
    const QuestProgressData count =
        found != story.ActiveQuestsProgressData.end() ? found->second : QuestProgressData{1, 1};
    progressLabel->SetText(fmt::format("{} / {}", count.CurrentCount, count.TotalCount));
    progressImage->SetFillAmount(count.Fraction());

    const int sprite = staticData.Currencies()[quest.RewardCurrencyType].SpriteIndex;
    const std::string reward = fmt::format("<sprite index={}> {}", sprite, ToIdleGameFormat(quest.CurrencyReward));
    for (const auto& label : rewardLabels) label->SetText(reward);
    claimButton->Object().SetActive(story.IsCompleted(QuestId));
}

// Paired with OnDisable, so an item that is switched off and on still raises one claim per press.
void QuestPanelItem::OnEnable() {
    clicked = claimButton->Clicked.Connect([this] { OnQuestClaimed(*this); });
}

void QuestsPanelHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    for (const auto& button : closeButtons) {
        OnClick(button, [this] { ControlPanelHudElement::Of(*HudService).OnCloseClick(hudElementType); });
    }
    // The layout sits on the scrolled content. AddItem puts new items under it, and FitListToItems
    // asks it for the height.
    verticalLayoutGroup = contentRect->ContentRect().RequireComponent<VerticalLayout>();
}

void QuestsPanelHudElement::Shutdown() {
    while (!questItems.empty()) RemoveItem(questItems.back());
    HudElement::Shutdown();
}

void QuestsPanelHudElement::UpdateView() {
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::OpenQuests);
    const std::vector<Ref<Quest>>& quests = SaveData->NarrativeProgress.ActiveQuests;
    while (questItems.size() < quests.size()) AddItem();
    while (questItems.size() > quests.size()) RemoveItem(questItems.back());
    // With three items and five quests, two items have been added by now, and all five are bound
    // afresh.
    for (size_t i = 0; i < quests.size(); ++i) questItems[i]->Init(*quests[i], *SaveData, *StaticData);
    FitListToItems();
}

void QuestsPanelHudElement::AddItem() {
    auto& item = questPanelItemTemplate.Instantiate<QuestPanelItem>(verticalLayoutGroup->Object());
    listeners += item.OnQuestClaimed.Connect([this](QuestPanelItem& claimed) { ClaimReward(claimed); });
    questItems.emplace_back(item);
}

// The item is taken by value because callers pass questItems.back(); a reference into the vector
// would not survive the erase.
void QuestsPanelHudElement::RemoveItem(Ref<QuestPanelItem> item) {
    // The layout is to close the gap at once.
    item->Object().SetActive(false);
    item->Object().Destroy();
    std::erase(questItems, item);
}

// Has to run after items are added, removed or rebound, or the scroll range keeps the old height.
void QuestsPanelHudElement::FitListToItems() const {
    contentRect->ContentRect().SetHeight(verticalLayoutGroup->PreferredSize().y);
}

// Completion is not checked here: the claim button is shown only for completed quests, and that is
// what guards the payment.
void QuestsPanelHudElement::ClaimReward(QuestPanelItem& item) {
    NarrativeProgress& story = SaveData->NarrativeProgress;
    const auto quest = std::ranges::find(story.ActiveQuests, item.QuestId, [](const auto& each) { return each->Id; });
    // A quest that has left the active list or is already among the claimed ones pays nothing, so
    // a repeated claim has no effect.
    if (quest == story.ActiveQuests.end() || Contains(story.ClaimedQuestsIds, item.QuestId)) return;

    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::QuestClaimed,
                                                   {{Params::Value, static_cast<int>(item.QuestId)}});
    PlaySound(SoundId::UiBrightClick);
    // Paying comes before the erase, which invalidates the iterator that the reward is read
    // through.
    RuntimeData->IncrementCurrencyValue((*quest)->RewardCurrencyType, (*quest)->CurrencyReward);
    story.ActiveQuests.erase(quest);
    story.ClaimedQuestsIds.push_back(item.QuestId);
    // This destroys the item's object, so its QuestId is read before this point.
    RemoveItem(item);
    FitListToItems();
}

}  // namespace game
