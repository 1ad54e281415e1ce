/*
 * Gives screens and widgets their link to the current level. Init stores the level's data and
 * world, click handlers are kept as connections in one list, and Shutdown cuts both so that a
 * click cannot reach a level that has ended.
 */
#include "game/ui/framework/level_ui.h"

#include "engine/ui/button.h"
#include "game/data/gameplay_scene_data.h"
#include "game/services/audio/sound_requests.h"

namespace game {

void LevelUi::Init(const LevelContext& level) {
    StaticData = &level.StaticData;
    RuntimeData = &level.RuntimeData;
    SceneData = level.SceneData;
    SaveData = &level.SaveData;
    World = level.World;
}

void LevelUi::Shutdown() {
    World = nullptr;
    listeners.Clear();
}

void LevelUi::OnClick(const Ref<Button>& button, std::function<void()> handler) {
    listeners += button->Clicked.Connect(std::move(handler));
}

void LevelUi::OnClickWithSound(const Ref<Button>& button, std::function<void()> handler) {
    OnClick(button, [this, handler = std::move(handler)] {
        PlaySound(SoundId::UiBrightClick);
        if (handler) handler();
    });
}

void LevelUi::PlaySound(SoundId sound) const {
    // Between levels there is no world, and the sound is dropped.
    if (World) World->Post(PlayUiSoundRequest{sound});
}

}  // namespace game
