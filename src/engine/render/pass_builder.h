#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh.h"

namespace engine {

/// Gathers what one camera sees into as few batches as it can: the opaque meshes by kind, then the shadows, then
/// whatever is blended, from far to near.
class PassBuilder {
public:
    PassBuilder();

    /// The pass must have its camera and its lighting.
    void Begin(CameraPass& newPass);
    void Add(const Renderer& renderer);
    void Add(const ParticleSystem& system);
    void End();

private:
    enum class Queue { Opaque, Ground, Shadow, Blended };

    struct Item {
        Queue queue;
        /// Negated, so that the far ones sort first. Only blended items have one.
        float nearness;
        uint32_t surface;
        uint32_t meshSerial;
        uint32_t instance;
        const Mesh* mesh;

        auto Kind() const { return std::tie(queue, surface, meshSerial); }
        auto Order() const { return std::tie(queue, nearness, surface, meshSerial, instance); }
    };

    /// What the instances of one mesh and surface, sorted as if at `position`, have in common.
    Item Prepare(const Mesh& mesh, const Surface& surface, Vector3 position);
    void Push(Item item, const MeshInstance& instance);
    void AddShadow(const ShadowCaster& caster);

    /// Flat and facing up, one unit wide. It is every shadow and every billboard.
    const Mesh quad;
    CameraPass* pass = nullptr;
    std::optional<Frustum> frustum;
    Item shadow{};
    std::vector<Surface> surfaces;
    std::vector<Item> items;
    std::vector<MeshInstance> instances;
};

}  // namespace engine
