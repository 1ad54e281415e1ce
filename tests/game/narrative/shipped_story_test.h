#pragma once

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/bridge/helpers/collections.h"
#include "game/game_test.h"

namespace game {

/// The shipped story, and a player who does as it says.
class ShippedStoryTest : public GameTest {
public:
    /// The seconds between two touches.
    static constexpr double Pause = 0.8;

    static NarrativeProgress& Story() { return Progress().NarrativeProgress; }
    static bool IsDone(TutorialId id) { return Contains(Story().CompletedTutorialsIds, id); }

    static Vector2 PointOf(const GameObject& object) {
        const Vector2 point = Canvas::WorldToScreen(object.GetTransform().Position()) / Vector2(Screen::Size());
        return {point.x, 1 - point.y};
    }

    void StartAfresh() {
        Boot([](SaveData&) {});
    }

    /// Does the one thing that the screen asks for. False when it asks for nothing.
    bool DoAsAsked() {
        if (play->IsVisible("DialogBubble/Bubble")) {
            play->Touch({0.5f, 0.9f});
        } else if (play->CanTap("StartButton")) {
            play->Tap("StartButton");
        } else if (play->IsVisible("TapFinger/Hand")) {
            play->Touch(PointOf(*Scenes::FindObject("TapFinger")));
        } else if (play->IsVisible("SwipeFinger")) {
            const GameObject& hand = *Scenes::FindObject("SwipeFinger")->Find("Hand");
            for (int i = 0; i < 24; ++i) play->Swipe(PointOf(hand), PointOf(hand) + Vector2(0.03f, 0), 0.05);
        } else {
            return false;
        }
        return true;
    }

    void FollowTheFinger() {
        DoAsAsked();
        play->Run(Pause);
    }

    /// The steps that it took.
    int FollowUntil(TutorialId id) {
        int steps = 0;
        for (; steps < 120 && !IsDone(id); ++steps) FollowTheFinger();
        EXPECT_TRUE(IsDone(id)) << fmt::format("Stuck before {}", id);
        return steps;
    }

    void ExpectFreeToPlay() {
        play->Run(1);
        while (Story().ActiveSequence) FollowTheFinger();
        EXPECT_GT(Runtime().MobsCount, 0);
        EXPECT_TRUE(Runtime().IsSaveProgressAvailable);
        EXPECT_TRUE(Contains(Story().CompletedSequencesIds, SequenceId::ShowHud));
    }

    /// A game past the opening in which only these are still to be seen.
    void BootBefore(std::vector<SequenceId> sequences, std::vector<TutorialId> tutorials) {
        Boot([&](SaveData& save) {
            SkipStory(save);
            for (const SequenceId id : sequences) std::erase(save.NarrativeProgress.CompletedSequencesIds, id);
            for (const TutorialId id : tutorials) std::erase(save.NarrativeProgress.CompletedTutorialsIds, id);
            save.OpenedControlItems = {HudElementType::QuestPanel};
            save.Upgrades = {{UpgradeType::MobsCount, 30}};
        });
    }
};

}  // namespace game
