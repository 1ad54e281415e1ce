#pragma once

#include "engine/ecs/system.h"
#include "engine/render/mesh_renderer.h"
#include "game/game.h"

namespace game {

struct MeshRendererOwner {
    Ref<engine::MeshFilter> MeshFilter;
    Ref<engine::MeshRenderer> MeshRenderer;
};

struct SkinnedMeshRendererOwner {
    Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
};

/// Asks for the renderer of its entity to show these. One that is empty stays as it was.
struct VisualReplacement {
    Asset<engine::Material> Material;
    Asset<engine::Mesh> Mesh;
};

/// Marks the place where skins and outfits are shown.
struct SkinsOutfitsPlace {};

/// Swaps the meshes and materials that were asked for.
class VisualReplacementSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<MeshRendererOwner, VisualReplacement>> plain;
    ecs::Filter<With<SkinnedMeshRendererOwner, VisualReplacement>> skinned;
};

}  // namespace game
