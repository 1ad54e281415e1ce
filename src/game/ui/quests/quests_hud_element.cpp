/*
 * Shows one linear quest at a time and follows its progress by polling the save data. The tracker
 * takes a quest when it has no item, and after a set delay tells the item to move up. The item
 * watches for completion itself, plays its closing animation and counts the time since. The
 * tracker reads that time to decide when to destroy the item, which frees the place for the next
 * quest.
 */
#include "game/ui/quests/quests_hud_element.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/config/ui_data.h"
#include "game/data/static_data.h"
#include "game/narrative/quests/quest.h"
#include "game/save/save_data.h"
#include "game/ui/common/ui_progress_bar.h"

namespace game {
namespace {

// These must match the animator's state names, so a state renamed there has to be renamed here.
constexpr int32_t CompleteQuestHash = NameHash("CompleteQuest");
constexpr int32_t MoveUpQuestHash = NameHash("MoveUpQuest");

}  // namespace

REGISTER_COMPONENT(QuestHudItem);
REGISTER_COMPONENT(QuestsHudElement);

void QuestHudItem::Init(const SaveData& progress, const Quest& quest) {
    saveData = &progress;
    QuestId = quest.Id;
    taskLabel->SetText(Localization::Localize(quest.HudText));
    checkIcon->SetActive(false);
    ShowCount();
}

// A late move-up must not interrupt the completion animation.
void QuestHudItem::MoveUp() const {
    if (!isHiding) animator->CrossFade(MoveUpQuestHash, 0);
}

void QuestHudItem::Update() {
    const bool isCompleted = saveData->NarrativeProgress.IsCompleted(QuestId);
    checkIcon->SetActive(isCompleted);
    ShowCount();
    if (!isCompleted) return;

    PostCompleteTime += Time::Delta();
    // The flag lets the animation start once, although this line runs in every frame after
    // completion.
    if (!std::exchange(isHiding, true)) animator->CrossFade(CompleteQuestHash, 0);
}

void QuestHudItem::ShowCount() {
    const auto& counts = saveData->NarrativeProgress.ActiveQuestsProgressData;
    const auto found = counts.find(QuestId);
    // An empty shownCount equals no count, so the first one found is drawn. After that the labels
    // and bars are touched only on a change.
    if (found == counts.end() || shownCount == found->second) return;

    const QuestProgressData& count = shownCount.emplace(found->second);
    countProgressLabel->SetText(fmt::format("{}/{}", count.CurrentCount, count.TotalCount));
    countProgressBar->SetFillAmount(count.Fraction());
    progressBar->UpdateFill(count.Fraction(), false);
}

void QuestsHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    isMoveUp = false;
}

void QuestsHudElement::Shutdown() {
    HudElement::Shutdown();
    // The list is emptied before the objects are destroyed, so no stale item stays in it.
    for (const auto& item : std::exchange(hudItems, {})) item->Object().Destroy();
}

void QuestsHudElement::Update() {
    if (!IsInited) return;
    if (hudItems.empty() && questsStackSize > 0) TakeNextQuest();

    if (questBlockedShowTime > 0) {
        questBlockedShowTime -= Time::Delta();
        // True only in the frame in which the delay runs out; the exchange below consumes it, so
        // the item moves up once.
        isMoveUp = questBlockedShowTime <= 0;
    }
    if (hudItems.empty()) return;

    const QuestHudItem& item = *hudItems.front();
    if (std::exchange(isMoveUp, false)) {
        item.MoveUp();
    } else if (item.PostCompleteTime >= StaticData->Ui().Narrative.QuestPostCompleteTime) {
        // Clearing the list lets the next Update take another quest.
        item.Object().Destroy();
        hudItems.clear();
    }
}

void QuestsHudElement::TakeNextQuest() {
    const NarrativeProgress& story = SaveData->NarrativeProgress;
    // The first match in list order wins. A quest must be linear and also have its id among the
    // active ids.
    const auto next = std::ranges::find_if(story.ActiveQuests, [&](const auto& quest) {
        return quest && quest->IsLinear && story.ActiveQuestsIds.contains(quest->Id);
    });
    if (next == story.ActiveQuests.end()) return;

    verticalLayoutGroup->SetEnabled(false);
    hudItems.emplace_back(questHudItemTemplate.Instantiate<QuestHudItem>(Object()))->Init(*SaveData, **next);
    questBlockedShowTime = StaticData->Ui().Narrative.QuestBlockedShowTime;
}

}  // namespace game
