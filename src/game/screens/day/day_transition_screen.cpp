#include "engine/scene/component_type.h"
#include "engine/ui/label.h"
#include "game/data/gameplay_scene_data.h"
#include "game/narrative/narrative_data.h"
#include "game/save/save_data.h"
#include "game/ui/framework/ui_screen.h"

namespace game {
namespace {

/// Announces the story's current period by its number. The story both opens and closes it.
class DayTransitionScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::DayTransition; }

    float Show() override {
        dayLabel->SetText(fmt::format("Day {}", DayNumber()));
        return UiScreenWithAnimation::Show();
    }

    FIELDS_WITH_BASE(UiScreen, dayLabel)

private:
    /// 0 for a period that the level lacks.
    std::ptrdiff_t DayNumber() const {
        const NarrativeData& story = *SceneData->Narrative;
        const NarrativePeriod* today = story.GetPeriodById(SaveData->NarrativeProgress.CurrentNarrativePeriodId);
        return today ? std::ranges::find(story.Periods, today, &Ref<NarrativePeriod>::Get) - story.Periods.begin() + 1
                     : 0;
    }

    Ref<Label> dayLabel;
};
REGISTER_COMPONENT(DayTransitionScreen);

}  // namespace
}  // namespace game
