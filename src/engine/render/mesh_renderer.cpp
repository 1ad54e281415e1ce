/*
 * Ties renderers to the stage and to the listeners on their objects. A renderer finds its listener
 * on creation, joins the stage's list when enabled, and passes visibility on only when it changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/stage.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(MeshFilter);
REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void Renderer::SetMaterial(Asset<Material> newMaterial) {
    material = std::move(newMaterial);
    color.reset();
}

const Material& Renderer::ShownMaterial() const {
    static const Material plain;
    return material ? *material : plain;
}

void Renderer::OnCreate() {
    listener = GetComponent<VisibilityListener>();
    // The listener must also be a component, or the cast throws. Its life is kept because the bare
    // pointer cannot tell when it is gone.
    if (listener) listenerLife = dynamic_cast<Component&>(*listener).CurrentLife();
}

void Renderer::OnEnable() {
    Stage::Instance().Renderers.AddOnce(*this);
}

void Renderer::OnDisable() {
    ReportVisibility(false);
}

void Renderer::ReportVisibility(bool isVisible) {
    // Before the first report wasVisible is empty, which differs from both answers, so that report
    // always goes out.
    if (listenerLife.IsAlive() && std::exchange(wasVisible, isVisible) != isVisible) {
        listener->OnVisibilityChanged(isVisible);
    }
}

void MeshRenderer::OnLoaded(const Content& source) const {
    if (!GetComponent<MeshFilter>()) source.Fail("expected a MeshFilter beside the MeshRenderer");
}

void MeshRenderer::OnCreate() {
    // Without the base call, no listener would be found.
    Renderer::OnCreate();
    filter = RequireComponent<MeshFilter>();
}

}  // namespace engine
