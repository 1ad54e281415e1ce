#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/spread.h"
#include "engine/scene/component.h"

namespace engine {

NAMED_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Ring, Box);
NAMED_ENUM(SimulationSpace, World, Local);
NAMED_ENUM(ParticleFacing, Camera, Up, Tumble);

/// One speck, in the simulation space of its system.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Vector3 SpinAxis;
    float Angle = 0;
    float Spin = 0;
    float Size = 1;
    float Age = 0;
    float Lifetime = 1;
    engine::Color Color;
};

/// Sparks, dust and trails. It plays from the start whenever it is enabled. docs/art.md explains the fields.
class ParticleSystem final : public Component {
public:
    struct Burst {
        float time = 0;
        int count = 10;

        FIELDS(time, count)
    };

    float simulationSpeed = 1;
    SimulationSpace space = SimulationSpace::World;

    float duration = 1;
    bool loop = false;
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 128;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vector3 box{1};

    Spread lifetime{1, 1};
    Spread speed;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    Spread spin;

    Spread size{1, 1};
    std::vector<float> sizeOverLife;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Asset<Mesh> mesh;
    Asset<Material> material;
    std::optional<ParticleFacing> facing;

    FIELDS(simulationSpeed, space, duration, loop, rate, rateOverDistance, bursts, maxParticles, shape, radius, angle,
           box, lifetime, speed, gravity, drag, orbit, spin, size, sizeOverLife, colors, colorOverLife, mesh, material,
           facing)
    void OnLoaded(const Content& source) const;

    /// Keeps it from the cameras and in local space, because the UI draws it.
    bool IsOnCanvas = false;

    void Simulate(float deltaTime);

    std::span<const Particle> Particles() const { return particles; }
    /// Without a material of its own, a soft dot, or a plain lit mesh.
    const Material& ShownMaterial() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// How a particle looks to a camera with that rotation.
    MeshInstance InstanceOf(const Particle& particle, Quaternion view) const;

private:
    template <class T>
    friend class Roster;

    void OnCreate() override;
    void OnEnable() override;

    void Move(float step);
    /// Advances the clock.
    int CountDue(float step);
    void Emit(Vector3 worldOffset);
    /// Where a particle starts and which way it flies, in the object's space.
    Ray DrawStart();
    Vector3 DrawDirection();
    ParticleFacing Facing() const { return facing.value_or(mesh ? ParticleFacing::Tumble : ParticleFacing::Camera); }

    std::vector<Particle> particles;
    RandomStream random{0};
    float clock = 0;
    /// The fraction of a particle that the rates have earned so far.
    float owed = 0;
    std::optional<Vector3> lastPosition;
    bool isOnRoster = false;
};

}  // namespace engine
