/*
 * Applies a requested mesh and material to an entity's renderer, then removes the request so that
 * it works once. The providers look up the renderers among the object's children when the
 * component is added, and the system reaches them through the owner components. Plain and skinned
 * renderers take separate loops but share one helper.
 */
#include "game/gameplay/visuals/visual_replacement.h"

#include "game/bridge/provider.h"

namespace game {
namespace {

class MeshRendererOwnerProvider final : public EcsComponentProvider<MeshRendererOwner> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // Both must exist on the object or below it, since the system uses them without a test.
        Component.MeshFilter = Object().GetComponentInChildren<MeshFilter>();
        Component.MeshRenderer = Object().GetComponentInChildren<MeshRenderer>();
        EcsComponentProvider::AddComponentToEntity(object);
    }
};
REGISTER_COMPONENT(MeshRendererOwnerProvider);

class SkinnedMeshRendererOwnerProvider final : public EcsComponentProvider<SkinnedMeshRendererOwner> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        Component.SkinnedMeshRenderer = Object().GetComponentInChildren<SkinnedMeshRenderer>();
        EcsComponentProvider::AddComponentToEntity(object);
    }
};
REGISTER_COMPONENT(SkinnedMeshRendererOwnerProvider);

using SkinsOutfitsPlaceProvider = EcsComponentProvider<SkinsOutfitsPlace>;
REGISTER_COMPONENT(SkinsOutfitsPlaceProvider);

// The mesh comes as its own reference because a plain renderer has it on the MeshFilter, and a
// skinned one on the renderer itself.
void Apply(const VisualReplacement& replacement, Asset<Mesh>& mesh, Renderer& renderer) {
    if (replacement.Mesh) mesh = replacement.Mesh;
    if (replacement.Material) renderer.SetMaterial(replacement.Material);
}

}  // namespace

void VisualReplacementSystem::Run() {
    for (auto [entity, owner, replacement] : plain) {
        Apply(replacement, owner.MeshFilter->mesh, *owner.MeshRenderer);
        entity.Remove<VisualReplacement>();
    }
    for (auto [entity, owner, replacement] : skinned) {
        Apply(replacement, owner.SkinnedMeshRenderer->mesh, *owner.SkinnedMeshRenderer);
        entity.Remove<VisualReplacement>();
    }
}

}  // namespace game
