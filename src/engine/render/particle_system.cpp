/*
 * Simulates particles and turns them into mesh instances. Each step first ages and moves the
 * living ones, then works out how many are due from time, bursts and distance travelled, and emits
 * those within the limit. World-space particles are placed by the transform once, at birth, while
 * local ones stay in the object's frame until they are drawn.
 */
#include "engine/render/particle_system.h"

#include "engine/base/placement.h"
#include "engine/render/stage.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::OnLoaded(const Content& source) const {
    source.Field("duration").Require(duration >= 0.01f, "a duration of at least 0.01");
    source.Field("lifetime").Require(lifetime.Min > 0, "a lifetime above 0");
    source.Field("maxParticles").Require(maxParticles >= 1 && maxParticles <= 10'000, "1 to 10000 particles");
    // A burst at the very end would never fire, since each stretch of time leaves out its end.
    const auto isInTime = [&](const Burst& burst) { return burst.time >= 0 && burst.time < duration; };
    source.Field("bursts").Require(std::ranges::all_of(bursts, isInTime), "bursts within the duration");
}

void ParticleSystem::OnCreate() {
    random = RandomStream(Stage::Instance().NextSeed());
    particles.reserve(maxParticles);
    if (IsOnCanvas) space = SimulationSpace::Local;
}

void ParticleSystem::OnEnable() {
    Stage::Instance().ParticleSystems.AddOnce(*this);
    particles.clear();
    clock = 0;
    owed = 0;
    // Without this, a move made while disabled would count as distance travelled and release a
    // flood of particles.
    lastPosition.reset();
}

void ParticleSystem::Simulate(float deltaTime) {
    const float step = deltaTime * simulationSpeed;
    if (step <= 0) return;
    // Moving comes before emitting, so new particles are first shown where they were born, at age
    // 0.
    Move(step);

    const Vector3 position = GetTransform().Position();
    // On the first step there is no last position, so the distance is 0.
    const Vector3 travelled = position - std::exchange(lastPosition, position).value_or(position);
    // The clock rests at the duration once a system that does not loop has finished. Its last
    // particles have already been moved above.
    if (clock >= duration) return;
    owed += rateOverDistance * glm::length(travelled);

    // A trail's particles are laid along the way that the object came, so that a fast one leaves no gaps.
    const bool isTrail = rateOverDistance > 0 && space == SimulationSpace::World;
    // What is due is taken off the debt even when there is no room for it, so a full system does
    // not release a backlog later.
    const int count = std::min(CountDue(step), maxParticles - static_cast<int>(particles.size()));
    // With 4 particles, they lie 0, 1/4, 1/2 and 3/4 of the way back to the last position.
    for (int i = 0; i < count; ++i) Emit(isTrail ? travelled * (-static_cast<float>(i) / count) : Vector3{});
}

void ParticleSystem::Move(float step) {
    // Removes particles that would reach their lifetime in this step, so age divided by lifetime
    // stays below 1 for the rest.
    std::erase_if(particles, [&](const Particle& particle) { return particle.Age + step >= particle.Lifetime; });
    if (particles.empty()) return;

    const bool isLocal = space == SimulationSpace::Local;
    const Vector3 center = isLocal ? Vector3{} : GetTransform().Position();
    const Quaternion turn = AngleAxis(orbit * step, isLocal ? axis::Up : GetTransform().Up());
    // An exponential slows by the same factor however time is cut up: two half steps equal a whole
    // one.
    const float slowing = std::exp(-drag * step);
    for (Particle& particle : particles) {
        particle.Age += step;
        particle.Angle += particle.Spin * step;
        particle.Velocity = particle.Velocity * slowing - axis::Up * (gravity * step);
        particle.Position += particle.Velocity * step;
        if (orbit == 0) continue;
        particle.Position = center + turn * (particle.Position - center);
        // The velocity turns along with the position, or particles would drift off their curve.
        particle.Velocity = turn * particle.Velocity;
    }
}

int ParticleSystem::CountDue(float step) {
    // Cuts the step where the loop starts over. With a duration of 1, a clock at 0.9 and a step of
    // 0.3, it covers 0.9 to 1 and then 0 to 0.2.
    while (step > 0 && clock < duration) {
        const float end = std::min(clock + step, duration);
        owed += rate * (end - clock);
        for (const Burst& burst : bursts) {
            // The start counts and the end does not, so a burst on the border between two steps
            // fires once.
            if (burst.time >= clock && burst.time < end) owed += burst.count;
        }
        step = end < duration ? 0 : step - (duration - clock);
        clock = loop && end == duration ? 0 : end;
    }
    const int due = SaturateTo<int>(owed);
    // The remainder carries over. A rate of 10 with steps of 0.05 owes half a particle each time,
    // and so emits about one every other step.
    owed -= due;
    return due;
}

void ParticleSystem::Emit(Vector3 worldOffset) {
    const Ray start = DrawStart();
    // The fields draw their random numbers in the order written, so reordering them changes what a
    // given seed produces.
    Particle particle{.Position = start.Origin,
                      .Velocity = start.Direction * speed.Draw(random),
                      .SpinAxis = Facing() == ParticleFacing::Tumble ? DrawDirection() : axis::Up,
                      .Angle = spin.Min == 0 && spin.Max == 0 ? 0 : random.Range(0.0f, 360.0f),
                      .Spin = spin.Draw(random),
                      .Size = size.Draw(random),
                      .Lifetime = lifetime.Draw(random),
                      .Color = DrawColor(colors, random)};
    if (space == SimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.Position = transform.TransformPoint(particle.Position) + worldOffset;
        // The 0 leaves out the object's position, which must not add to a velocity.
        particle.Velocity = transform.LocalToWorld() * Vector4(particle.Velocity, 0);
        particle.Size *= std::abs(transform.WorldScale().x);
    }
    particles.push_back(particle);
}

Ray ParticleSystem::DrawStart() {
    if (shape == EmitterShape::Box) {
        return {Vector3{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * box,
                axis::Up};
    }
    if (shape == EmitterShape::Cone || shape == EmitterShape::Ring) {
        const Vector3 outward = AngleAxis(random.Range(0.0f, 360.0f), axis::Up) * axis::Forward;
        // The square root spreads particles evenly over the disc, as outer rings have more area.
        // Half of them land beyond 0.71 of the radius. A ring uses only the rim.
        const float reach = shape == EmitterShape::Ring ? 1 : std::sqrt(random.Range(0.0f, 1.0f));
        // The lean grows with the distance from the middle: straight up at the centre, the full
        // angle at the rim.
        const float lean = glm::radians(angle) * reach;
        return {outward * (radius * reach), outward * std::sin(lean) + axis::Up * std::cos(lean)};
    }
    Vector3 direction = DrawDirection();
    if (shape == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
    // The cube root does the same for a ball's volume, where half the particles lie beyond 0.79 of
    // the radius.
    return {direction * (radius * std::cbrt(random.Range(0.0f, 1.0f))), direction};
}

Vector3 ParticleSystem::DrawDirection() {
    // Slices of equal height have equal area on a sphere, so an even y gives even directions. The
    // max below keeps rounding from putting a negative number under the root.
    const float y = random.Range(-1.0f, 1.0f);
    return AngleAxis(random.Range(0.0f, 360.0f), axis::Up) * Vector3(0, y, std::sqrt(std::max(1 - y * y, 0.0f)));
}

const Material& ParticleSystem::ShownMaterial() const {
    static const Material plain;
    static const Material softDot{.blend = BlendMode::Transparent, .lit = false, .softEdge = 0.5f};
    // Without a material, a system with a mesh looks plain and one without shows soft dots.
    return material ? *material : mesh ? plain : softDot;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.Size * AlongStops(sizeOverLife, particle.Age / particle.Lifetime, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return ShownMaterial().color * particle.Color *
           AlongStops(colorOverLife, particle.Age / particle.Lifetime, Color{});
}

MeshInstance ParticleSystem::InstanceOf(const Particle& particle, Quaternion view) const {
    Vector3 position = particle.Position;
    float scale = SizeOf(particle);
    // World-space particles took on the transform when emitted, so applying it here again would
    // place and scale them twice.
    if (space == SimulationSpace::Local) {
        position = GetTransform().TransformPoint(position);
        scale *= std::abs(GetTransform().WorldScale().x);
    }

    static const Quaternion upToViewer = AngleAxis(-90, axis::Right);
    Quaternion rotation = AngleAxis(particle.Angle, particle.SpinAxis);
    // Read from the right: the particle spins about its own axis, its upper side is tipped towards
    // the viewer, and the whole is turned with the view.
    if (Facing() == ParticleFacing::Camera) rotation = view * upToViewer * rotation;
    return {PlacementMatrix(position, rotation, Vector3(scale)), ColorOf(particle)};
}

}  // namespace engine
