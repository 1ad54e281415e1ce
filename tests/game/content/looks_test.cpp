/*
 * Boots the whole game with a crowded HUD and checks how it looks: that the HUD leaves the hole
 * and the buildings free, and that screens and HUD elements draw readable text without warnings.
 * BootWithFullHud prepares the save and the running game, after which a test opens things through
 * the UI services or by tapping. Outline and Rim turn objects into world points, and Obstacles
 * names what covers them on the screen. Inspect makes the checks that screens and HUD elements
 * have in common, on whatever is showing when it is called.
 */
#include <set>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/data/config/upgrades_data.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/offers/offers.h"
#include "game/economy/offline/offline_reward.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/game_test.h"
#include "game/gameplay/buildings/piggy_bank.h"
#include "game/gameplay/hole/hole.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"
#include "playtest/sight.h"

namespace game {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LooksTest : public GameTest {
protected:
    /// A game with every ability, building and button, and with all the boosters that such a crowd is offered.
    void BootWithFullHud(int mobsCount, int prestigeLevel) {
        Boot([&](SaveData& saveData) {
            SkipStory(saveData);
            saveData.PrestigeLevel = prestigeLevel;
            saveData.LongTermAverageProfitPerSecond = saveData.ShortTermAverageProfitPerSecond = 8.88e8;
            saveData.Currencies = {
                {CurrencyType::Soft, 8.88e14}, {CurrencyType::Hard, 88888}, {CurrencyType::Tickets, 88}};
            saveData.Upgrades = {{UpgradeType::MobsCount, mobsCount}, {UpgradeType::ProfitGeneratorBuilding, 1},
                                 {UpgradeType::BigMobsCount, 1},      {UpgradeType::TentaclesCount, 1},
                                 {UpgradeType::MeteorRainsCount, 1},  {UpgradeType::TornadoCount, 1},
                                 {UpgradeType::HoleSize, 1}};
            saveData.Openables = {{.Id = 300, .IsOpened = true}};
        });
        // The chest and the free cash wait until after Boot, because the service and the entity
        // that they touch belong to the running game.
        Service<RewardsService>::Get().AddRewardChest(RewardChestType::Gold);
        TheOnly<FreeCash>().CurrentTime = 0;
        play->Run(4);
    }

    // Takes the first entity with a T and does not check that it is the sole one, so the caller
    // has to know that. The reference lets tests write into the live component.
    template <class T>
    static T& TheOnly() {
        return All<T>().First().template Get<T>();
    }

    /// Points in the world that make up what is shown on and below an object.
    static std::vector<Vector3> Outline(const GameObject& object) {
        std::vector<Vector3> points;
        for (const MeshFilter* filter : object.GetComponentsInChildren<MeshFilter>()) {
            for (const MeshVertex& vertex : filter->mesh->Data().Vertices) {
                points.push_back(filter->GetTransform().TransformPoint(vertex.Position));
            }
        }
        // A graphic is reduced to two opposite corners of its rectangle, whereas a mesh gives all
        // its vertices.
        for (const Graphic* graphic : object.GetComponentsInChildren<Graphic>()) {
            const RectTransform& rect = RectOf(*graphic);
            for (const Vector2& corner : {rect.LocalRect().Min, rect.LocalRect().Max}) {
                points.push_back(rect.TransformPoint({corner, 0}));
            }
        }
        return points;
    }

    /// What keeps some of those points from being seen: parts of the HUD, or the edge of the screen.
    static std::set<std::string> Obstacles(const std::vector<Vector3>& points) {
        std::vector<Graphic*> shown = Hud().Object().GetComponentsInChildren<Graphic>();
        // WhyInvisible yields a reason for an object that cannot be seen, so a graphic with a
        // reason is dropped: what nobody sees hides nothing.
        std::erase_if(shown, [](const Graphic* graphic) { return playtest::WhyInvisible(graphic->Object()); });

        std::set<std::string> obstacles;
        for (const Vector3& point : points) {
            const Vector2 pixel = Camera::Main()->WorldToScreenPoint(point);
            // A point off the screen is still compared with the HUD, so it can add both kinds of
            // obstacle.
            if (!Rect{{}, Screen::Size()}.Contains(pixel)) obstacles.insert("the edge of the screen");
            for (const Graphic* graphic : shown) {
                const RectTransform& rect = RectOf(*graphic);
                // The pixel is taken into the canvas's world and then into the graphic's own
                // space, so the test holds for moved or scaled parts too. The whole rectangle
                // counts as covering, even where its picture is transparent.
                if (!rect.LocalRect().Contains(rect.InverseTransformPoint(Canvas::ScreenToWorld(pixel)))) continue;
                obstacles.insert(graphic->Object().Path());
            }
        }
        return obstacles;
    }

    /// Draws a frame, and checks the texts and the buttons that it shows of an object. The pictures are for looking at:
    /// they are kept when PALLOWMERE_GALLERY names a folder.
    void Inspect(const GameObject& object) {
        // Without the variable, pictures go to the test's own data folder. They are named after
        // the object, so two objects of one name overwrite each other.
        const char* gallery = std::getenv("PALLOWMERE_GALLERY");
        play->Screenshot((gallery ? gallery : data.Path()) / (object.Name() + ".png"));

        for (const Label* label : object.GetComponentsInChildren<Label>()) {
            EXPECT_TRUE(label->GetFont().CanShow(label->Text())) << label->Text();
            // Catches two kinds of unfinished text: a placeholder such as {0} that never got its
            // value, and a key starting with "ui." shown in place of its translation.
            EXPECT_THAT(label->Text(), Not(ContainsRegex(R"(\{[0-9]\}|^ui\.)"))) << label->Object().Path();
        }
        for (const Button* button : object.GetComponentsInChildren<Button>()) {
            // Fails for this one reason alone. A button that cannot be touched for another reason
            // passes, and so does one that can be touched, through the empty string.
            EXPECT_THAT(playtest::WhyUntouchable(button->Object()).value_or(""), Not(HasSubstr("lets touches through")))
                << button->Object().Path();
        }
        // The log covers the run so far, so a warning from booting or from an earlier screen fails
        // here as well.
        EXPECT_THAT(play->Log().Lines(LogLevel::Warning), IsEmpty());
    }

    // Four points on the ground around the world's origin, which is taken to be the hole's centre.
    // The radius is read at each call, so call this after booting.
    static std::vector<Vector3> Rim() {
        const float radius = Runtime().MainHoleEntity.Get<Hole>().Radius;
        return {{radius, 0, 0}, {-radius, 0, 0}, {0, 0, radius}, {0, 0, -radius}};
    }
};

TEST_F(LooksTest, TheHudLeavesTheHoleAndTheBuildingsFreeWhateverTheCrowd) {
    for (const auto& [mobsCount, prestigeLevel] : {std::pair(0, 3), {10, 2}, {60, 1}, {200, 3}}) {
        SCOPED_TRACE(fmt::format("{} mobs", mobsCount));
        BootWithFullHud(mobsCount, prestigeLevel);
        // Obstacles would also be empty if these parts were missing, so they have to be on the
        // screen first.
        for (const char* part : {"QuestTracker", "RewardChestWidget", "X2ProfitWidget", "AbilitiesCooldown"}) {
            play->ExpectVisible(part);
        }
        EXPECT_THAT(Obstacles(Rim()), IsEmpty());
        for (const char* thing : {"PiggyBank", "PiggyBankCounter", "PiggyBankFullnessIndicator", "BaseBuilding"}) {
            EXPECT_THAT(Obstacles(Outline(playtest::Pick(thing, playtest::WhyInvisible))), IsEmpty()) << thing;
        }

        TheOnly<PiggyBankBuilding>().CurrentProfit = 1e15;
        play->Tap("PiggyBank");
        // The tap must have reached the bank and collected from it: profit that was merely cut
        // down to the maximum would not be below it.
        EXPECT_LT(TheOnly<PiggyBankBuilding>().CurrentProfit,
                  Config().Upgrades().ProfitGeneratorBuilding.Item(1).MaxProfit);
        play->Run(0.5);
        play->Tap("BaseBuilding");
        play->Run(2);
        play->ExpectVisible("MobsPanel");
        EXPECT_THAT(Obstacles(Rim()), IsEmpty()) << "above a panel";

        // The camera does not tilt for this one.
        play->Tap("AbilitiesToggle");
        play->Run(2);
        // With no tilt to make room, just the hole's centre has to stay free and not its whole
        // rim.
        EXPECT_THAT(Obstacles({Vector3(0)}), IsEmpty()) << "above the abilities";
    }
}

TEST_F(LooksTest, EveryScreenAnimatesInIsDrawnAndAnimatesOut) {
    BootWithFullHud(30, 3);
    EquipmentService& equipment = Service<EquipmentService>::Get();
    // Puts an item into the inventory, which the next line needs: at(0) throws when there is none.
    equipment.AddEquipment(equipment.GetEquipmentReward(RarityType::Legendary));
    Runtime().SelectedEquipItemId = Progress().InventoryItems.at(0).Id;
    TheOnly<FreeCash>().CurrentReward = TheOnly<FlyChestPropose>().CurrentReward = 8.8888e17;

    // Screens that are not open are inactive, so the search has to include those.
    for (const UiScreen* screen : Ui().Object().GetComponentsInChildren<UiScreen>(Include::Inactive)) {
        const UiScreenType type = screen->ScreenType();
        SCOPED_TRACE(NameOf(type));
        // The reward exists just for the call that opens the screen. It is destroyed before
        // another frame runs, so a screen that shows it has to read it while opening.
        const ecs::Entity reward = World().Post(OfflineReward{8.8888e17, 119});
        Ui().ChangeActiveScreen(type);
        reward.Destroy();
        // A tenth of a second in, the opening animation must still be running, so a screen that
        // pops up at once fails.
        play->Run(0.1);
        EXPECT_TRUE(Ui().IsShowing(type));
        ASSERT_TRUE(play->RunUntil([&] { return !Ui().IsShowing(type); }));
        play->ExpectVisible(screen->Object().Name());
        Inspect(screen->Object());

        Ui().HideActiveScreen();
        play->Run(0.15);
        EXPECT_TRUE(Ui().IsHiding(type));
        // Waits until the screen has switched itself off, so the next one does not open over the
        // rest of this one.
        EXPECT_TRUE(play->RunUntil([&] { return !screen->Object().IsActiveInHierarchy(); }));
    }
}

TEST_F(LooksTest, EveryHudElementIsDrawn) {
    BootWithFullHud(30, 3);
    // The elements come from the HUD's content file, so one that is added there is tested without
    // a change here.
    for (const Content& row : Content(Resources::Document("Resources/Hud/Hud"))["HudService"]["hudElements"].Items()) {
        const auto type = row["ElementType"].As<HudElementType>();
        SCOPED_TRACE(NameOf(type));
        // Remembered so that an element hidden at the start is hidden again and does not stay over
        // those that follow.
        const bool wasHidden = Hud().IsHudElementHidden(type);
        Hud().ShowHudElement(type);
        play->Run(0.6);
        const GameObject& element = Hud().GetHudElement<HudElement>(type)->Object();
        EXPECT_TRUE(element.IsActiveInHierarchy());
        Inspect(element);

        if (wasHidden) Hud().HideHudElement(type);
        play->Run(0.4);
    }
}

}  // namespace
}  // namespace game
