#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that wants to know whether any camera sees the renderer on its object.
class VisibilityListener {
public:
    /// In the renderer's first frame, and whenever the answer changes.
    virtual void OnVisibilityChanged(bool isVisible) = 0;
    /// While this is false, the cameras are not asked.
    virtual bool WantsVisibility() const { return true; }

protected:
    ~VisibilityListener() = default;
};

/// Shows a mesh at its object's place, in a material and a colour of its own.
class Renderer : public Component {
public:
    /// Whether it darkens the ground below it.
    bool castsShadow = false;

    FIELDS(material, color, castsShadow)

    const Asset<Material>& GetMaterial() const { return material; }
    /// Also goes back to the material's colour.
    void SetMaterial(Asset<Material> newMaterial);
    /// The material, or the default one when it has none.
    const Material& ShownMaterial() const;

    /// The material's colour, until it is set. Setting it changes no other renderer.
    Color GetColor() const { return color.value_or(ShownMaterial().color); }
    void SetColor(Color newColor) { color = newColor; }

    virtual const Mesh* ShownMesh() const = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;
    template <class T>
    friend class Roster;

    bool IsWatched() const { return listenerLife.IsAlive() && listener->WantsVisibility(); }
    void ReportVisibility(bool isVisible);

    Asset<Material> material;
    std::optional<Color> color;
    Life listenerLife;
    VisibilityListener* listener = nullptr;
    std::optional<bool> wasVisible;
    bool isOnRoster = false;
};

/// Holds the mesh that its object's MeshRenderer shows.
class MeshFilter final : public Component {
public:
    Asset<Mesh> mesh;

    FIELDS(mesh)
};

/// Shows the mesh of its object's MeshFilter.
class MeshRenderer final : public Renderer {
public:
    void OnLoaded(const Content& source) const;

    const Mesh* ShownMesh() const override { return filter ? filter->mesh.get() : nullptr; }

private:
    void OnCreate() override;

    Ref<MeshFilter> filter;
};

/// A renderer that holds its mesh itself.
class SkinnedMeshRenderer final : public Renderer {
public:
    Asset<Mesh> mesh;

    FIELDS_WITH_BASE(Renderer, mesh)

    const Mesh* ShownMesh() const override { return mesh.get(); }
};

}  // namespace engine
