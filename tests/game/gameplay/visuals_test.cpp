/*
 * Boots the game and checks two visual services: objects that grow into view with an effect after
 * a delay, and replacements of a renderer's material. Appear posts an object with its delay, and
 * EffectsCount then tells whether the effect has come.
 */
#include "game/bridge/entity_scene_object.h"
#include "game/game_test.h"
#include "game/gameplay/visuals/visual_appearable.h"
#include "game/gameplay/visuals/visual_replacement.h"

namespace game {
namespace {

class VisualsTest : public GameTest {
protected:
    void SetUp() override { Boot(SkipStory); }

    static GameObject& NewObject() { return GameObject::Create("Thing", Host().Object()); }

    static Transform& Appear(float delay) {
        Transform& transform = NewObject().GetTransform();
        World()
            .Post(VisualAppearable{transform, delay, 0.2f, Ease::Linear, TemplateId::VfxCoinSplash})
            .Ensure<AppearAnimationRequest>();
        return transform;
    }

    // Counts the effects present at the moment, not those that have been and gone.
    static int EffectsCount() {
        int count = 0;
        for (auto [entity, object] : All<EcsEntitySceneObjectRef>()) {
            if (object.Value->TemplateId == TemplateId::VfxCoinSplash) ++count;
        }
        return count;
    }
};

TEST_F(VisualsTest, AnObjectAppearsWithItsEffectAfterTheDelay) {
    const Transform& transform = Appear(0.5f);
    // The object is held at scale 0 while it waits. Growth starts at 0.5 s and takes 0.2 s, so at
    // 0.8 s it is full size.
    play->Run(0.4);
    EXPECT_EQ(transform.LocalScale(), Vector3(0));
    EXPECT_EQ(EffectsCount(), 0);
    play->Run(0.4);
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
    EXPECT_EQ(EffectsCount(), 1);
}

TEST_F(VisualsTest, APendingEffectEndsWithItsLevel) {
    Appear(4);
    GoToLevel(0);
    // Five seconds outlast the delay of 4, so an effect that survived the level change would show.
    EXPECT_FALSE(play->RunUntil([] { return EffectsCount() > 0; }, 5));
}

TEST_F(VisualsTest, AReplacementChangesOnlyWhatItNames) {
    auto& renderer = NewObject().AddComponent<SkinnedMeshRenderer>();
    const auto mesh = renderer.mesh = Resources::Get<Mesh>("Meshes/Mob");
    const auto material = Resources::Get<Material>("Materials/Hat");
    const ecs::Entity entity = World().Post(SkinnedMeshRendererOwner{renderer});
    // The empty second value leaves the mesh alone. The component is a one-time request, removed
    // once applied.
    entity.Set(VisualReplacement{material, {}});
    play->RunFrames();
    EXPECT_EQ(renderer.GetMaterial(), material);
    EXPECT_EQ(renderer.mesh, mesh);
    EXPECT_FALSE(entity.Has<VisualReplacement>());
}

}  // namespace
}  // namespace game
