#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "game/data/fwd.h"
#include "game/data/ids/sound_id.h"

namespace game {

/// What screens and widgets are handed when a level starts.
struct LevelContext {
    const game::StaticData& StaticData;
    game::RuntimeData& RuntimeData;
    GameplaySceneData& SceneData;
    game::SaveData& SaveData;
    ecs::World& World;
};

/// Base of screens, widgets and their parts. They last for the whole run and are bound anew to each level. They read
/// the data and the entities, and act by posting requests: they never call a system.
class LevelUi : public Behaviour {
public:
    virtual void Init(const LevelContext& level);
    /// Drops the world and every listener.
    virtual void Shutdown();

protected:
    /// To initialise a part with. Only between Init and Shutdown.
    LevelContext Level() const { return {*StaticData, *RuntimeData, *SceneData, *SaveData, *World}; }

    /// Calls `handler` on every click, until `listeners` is cleared.
    void OnClick(const Ref<Button>& button, std::function<void()> handler);
    /// The same, after the click sound.
    void OnClickWithSound(const Ref<Button>& button, std::function<void()> handler = {});
    void PlaySound(SoundId sound) const;

    const game::StaticData* StaticData = nullptr;
    game::RuntimeData* RuntimeData = nullptr;
    Ref<GameplaySceneData> SceneData;
    game::SaveData* SaveData = nullptr;
    /// Empty between levels.
    Ref<ecs::World> World;
    Connections listeners;
};

}  // namespace game
