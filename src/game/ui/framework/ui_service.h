#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/ui/ui_event_emitter.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

/// The screen manager. It owns every screen below its object, keeps at most one of them active, times their opening
/// and closing, and holds the switch that lets touches through to the UI and to gameplay.
class UiService final : public Behaviour {
public:
    void Init();
    void SetWorld(ecs::World* levelWorld) { world = levelWorld; }

    // A level starts with these three in turn, so that screens are initialised while active and then start hidden.
    void EnableAllScreens();
    void InitAllScreens(const LevelContext& level);
    void DisableAllScreens();
    void Shutdown();

    /// Closes the active screen and opens this one.
    void ChangeActiveScreen(UiScreenType type);
    void HideActiveScreen();
    /// None as soon as the last screen has begun to close.
    UiScreenType CurrentScreenType() const { return currentScreen ? currentScreen->ScreenType() : UiScreenType::None; }
    bool IsShowing(UiScreenType type) const;
    bool IsHiding(UiScreenType type) const;

    template <class T>
    T* GetScreen(UiScreenType type) const {
        return dynamic_cast<T*>(&ScreenOf(type));
    }

    /// Input is on exactly while nothing blocks it. A blocker is released with the address that it blocked with.
    void DisableInput(const void* blocker);
    void EnableInput(const void* blocker);
    bool IsInputEnabled() const { return inputBlockers.empty(); }

    void ProcessShowingScreens();
    void ProcessHidingScreens();
    void ProcessScreens();

    UiEventEmitter& UiEmitter() const { return RequireComponent<UiEventEmitter>(); }

    FIELDS(normalMixerSnapshot, overlappingMenuMixerSnapshot)

private:
    static constexpr float MixerTransitionTime = 0.25f;

    /// A screen in the middle of opening or closing.
    struct ProcessingScreenData {
        UiScreenType ScreenType;
        Ref<game::UiScreen> UiScreen;
        float Duration;
        float CurrentProcessingTime = 0;
    };

    void Update() override;

    UiScreen& ScreenOf(UiScreenType type) const;
    void ShowActiveScreen();
    void Advance(std::vector<ProcessingScreenData>& list, bool isHiding);

    std::vector<Ref<UiScreen>> screens;
    AudioMixerSnapshot normalMixerSnapshot;
    AudioMixerSnapshot overlappingMenuMixerSnapshot;
    Ref<UiScreen> currentScreen;
    std::vector<ProcessingScreenData> showingScreens;
    std::vector<ProcessingScreenData> hidingScreens;
    std::set<const void*> inputBlockers;
    Ref<ecs::World> world;
};

}  // namespace game
