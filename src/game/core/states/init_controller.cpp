/*
 * Defines the start-up steps and the routine that drives them. Each step is executed and then
 * polled until it finishes, progress is announced, and gameplay is requested after the last. Later
 * steps rely on what earlier ones have set up, above all the service registry.
 */
#include "game/core/states/init_controller.h"

#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/core/game_controller.h"
#include "game/core/states/init_services.h"
#include "game/data/game_data_provider.h"
#include "game/screens/title/title_screen.h"
#include "game/services/analytics/app_analytics_provider.h"

namespace game {
namespace {

class InitEngineDefaults final : public IInitOperation {
    void Execute() override {
        Time::SetTargetFrameRate(60);
        Physics::SetDefaultMaxAngularSpeed(20);
    }
};

class WaitForAnalyticsReady final : public IInitOperation {
    static constexpr double Patience = 1.0;

    void Execute() override {
        provider = Scenes::FindComponent<AppAnalyticsProvider>();
        startTime = Time::Unscaled();
    }
    bool IsFinished() const override {
        // Analytics may hold up the start for one second at most. Without a provider in the scene,
        // the full second passes.
        return (provider && provider->IsAnalyticsReady()) || Time::Unscaled() - startTime >= Patience;
    }

    Ref<AppAnalyticsProvider> provider;
    double startTime = 0;
};

class InitTitleScreen final : public IInitOperation {
    void Execute() override {
        const Ref<TitleScreen> title = Scenes::FindComponent<TitleScreen>(Include::Inactive);
        title->Object().SetActive(true);
        title->Init();
        // Show returns its duration, so the step lasts until the title is fully shown.
        showEndTime = Time::Unscaled() + title->Show();
        title->UpdateProgress(0);
    }
    bool IsFinished() const override { return Time::Unscaled() >= showEndTime; }

    double showEndTime = 0;
};

class InitData final : public IInitOperation {
public:
    explicit InitData(Asset<StaticData> staticData) : staticData(std::move(staticData)) {}

private:
    void Execute() override {
        GameDataProvider& data = Service<GameDataProvider>::Get();
        data.InitStaticAndRuntimeData(staticData);
        data.LoadSaveData();
    }

    Asset<StaticData> staticData;
};

class InitTweenEngine final : public IInitOperation {
    void Execute() override { ReserveTweens(3000, 500); }
};

}  // namespace

// InitServices must precede InitData, which takes the GameDataProvider from the registry.
void InitController::CreateSteps() {
    steps.clear();
    steps.push_back(std::make_unique<InitEngineDefaults>());
    steps.push_back(std::make_unique<WaitForAnalyticsReady>());
    steps.push_back(std::make_unique<InitServices>());
    steps.push_back(std::make_unique<InitTitleScreen>());
    steps.push_back(std::make_unique<InitData>(staticData));
    steps.push_back(std::make_unique<InitTweenEngine>());
}

Routine InitController::OnEnter() {
    CreateSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        // A step that is finished straight after Execute costs no extra frame.
        steps[i]->Execute();
        while (!steps[i]->IsFinished()) co_await NextFrame();
        // The six steps report 0, 0.2, 0.4, 0.6, 0.8 and 1. The divisor needs at least two steps.
        InitProgressChanged(static_cast<float>(i) / static_cast<float>(steps.size() - 1));
    }
    GameController.ChangeGameState({GameState::Gameplay});
    co_await NextFrame();
}

}  // namespace game
