/*
 * Turns content into mesh data by recursion: ComposeMesh appends what ComposeShape makes of each
 * shape, and a group calls ComposeMesh again for what it holds. A shape names exactly one kind,
 * which the Kinds table maps to a builder, and its other keys are read into a Treatment.
 * Primitives are roughened and shaded as they are built; then a shape of any kind is placed,
 * painted and multiplied, in that order. The effects of a group thus come on top of those that its
 * children already have.
 */
#include "engine/render/shapes/composition.h"

#include "engine/base/placement.h"
#include "engine/render/shapes/faceted.h"
#include "engine/render/shapes/lathed.h"
#include "engine/render/shapes/repetition.h"
#include "engine/render/shapes/shading.h"

namespace engine {
namespace {

/// Wide enough that six sides pass for round, and narrow enough to keep a right angle sharp.
constexpr float SmoothCrease = 70;
constexpr float FlatCrease = 1;

/// The keys that any shape can have, and their effects in the order in which they are applied.
struct Treatment {
    float rough = 0;
    bool flat = false;
    bool inside = false;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    std::string part;
    std::optional<Vector3> pivot;
    Color color;
    std::vector<Color> gradient;
    bool tint = true;
    bool shadow = false;
    std::optional<shapes::MirrorAxis> mirror;
    std::optional<shapes::Repeat> repeat;
    std::optional<int> radial;
    std::optional<shapes::Scatter> scatter;

    FIELDS(rough, flat, inside, position, rotation, scale, part, pivot, color, gradient, tint, shadow, mirror, repeat,
           radial, scatter)

    MeshData Finish(MeshData primitive) const {
        // Seeded by the vertex count, so that a primitive is roughened the same way at each build.
        // Shading comes last, because it has to see the moved vertices.
        RandomStream random(primitive.Vertices.size());
        for (MeshVertex& vertex : primitive.Vertices) {
            for (int i = 0; i < 3; ++i) vertex.Position[i] += random.Range(-1.0f, 1.0f) * rough;
        }
        return Shaded(primitive, flat ? FlatCrease : SmoothCrease);
    }

    MeshData Place(const MeshData& shape) const {
        MeshData placed;
        if (!part.empty()) placed.Parts.push_back({part, pivot.value_or(position)});
        placed.Append(shape, PlacementMatrix(position, rotation, scale), placed.Parts.size() - 1);
        if (inside) placed.TurnInsideOut();
        // One caster, from the bounds of the whole placed shape, replaces the list.
        if (shadow) placed.ShadowCasters = {placed.CalculateBounds().ToShadowCaster()};
        return placed;
    }

    void Paint(MeshData& shape) const {
        const auto [center, extents] = shape.CalculateBounds();
        for (MeshVertex& vertex : shape.Vertices) {
            const float height = InverseLerp(center.y - extents.y, center.y + extents.y, vertex.Position.y);
            // Multiplied rather than set, so that the children of a group keep their own colours
            // under its gradient.
            vertex.Multiply(color * AlongStops(gradient, height, Color{}));
            if (!tint) vertex.Tint = 0;
        }
    }

    MeshData Multiply(MeshData shape) const {
        if (mirror) shape = shapes::Mirrored(shape, *mirror);
        if (repeat) shape = repeat->Apply(shape);
        // A radial of 6 is a repeat of 6 with no offset and a turn of 360 / 6 = 60 degrees.
        if (radial) shape = shapes::Repeat{*radial, {}, AngleAxis(360.0f / *radial, axis::Up)}.Apply(shape);
        if (scatter) shape = scatter->Apply(shape);
        return shape;
    }
};

template <class Primitive>
MeshData BuildPrimitive(const Content& from, const Treatment& treatment) {
    return treatment.Finish(from.As<Primitive>().Build());
}

MeshData BuildGroup(const Content& from, const Treatment&) {
    return ComposeMesh(from);
}

// Returns a copy, so that placing and painting it leave the loaded mesh as it was. Like a group,
// it ignores `rough` and `flat`.
MeshData BuildIncluded(const Content& from, const Treatment&) {
    return Resources::Get<Mesh>(from.Text(), from.Where())->Data();
}

struct Kind {
    std::string_view Key;
    MeshData (*Build)(const Content& from, const Treatment& treatment);
};

constexpr Kind Kinds[] = {
    {"box", BuildPrimitive<shapes::Box>},
    {"sphere", BuildPrimitive<shapes::Sphere>},
    {"capsule", BuildPrimitive<shapes::Capsule>},
    {"cylinder", BuildPrimitive<shapes::Cylinder>},
    {"cone", BuildPrimitive<shapes::Cone>},
    {"torus", BuildPrimitive<shapes::Torus>},
    {"disc", BuildPrimitive<shapes::Disc>},
    {"quad", BuildPrimitive<shapes::Quad>},
    {"lathe", BuildPrimitive<shapes::Lathe>},
    {"extrude", BuildPrimitive<shapes::Extrusion>},
    {"group", BuildGroup},
    {"mesh", BuildIncluded},
};

MeshData ComposeShape(const Content& from) {
    FieldReader reader(from);
    std::vector<const Kind*> kinds;
    for (const Kind& kind : Kinds) {
        // Takes every kind that is present, so that two in one shape fail the count below and not
        // the check for unknown keys.
        if (reader.Take(kind.Key)) kinds.push_back(&kind);
    }
    Treatment treatment;
    treatment.ListFields(reader);
    reader.RefuseUnknownKeys();
    // Has to come before `kinds[0]` is read.
    from.Require(kinds.size() == 1, "exactly one shape, such as box, sphere, group or mesh");
    // The product is 0 as soon as one axis is, so (1, 0, 1) is refused too.
    from.Field("scale").Require(treatment.scale.x * treatment.scale.y * treatment.scale.z != 0, "no scale of 0");

    // Painting needs the placed bounds for its gradient, and comes before the copies are made, so
    // that each copy shows the whole gradient instead of a slice of it.
    MeshData shape = treatment.Place(kinds[0]->Build(from[kinds[0]->Key], treatment));
    treatment.Paint(shape);
    return treatment.Multiply(std::move(shape));
}

}  // namespace

MeshData ComposeMesh(const Content& shapes) {
    MeshData mesh;
    for (const Content& shape : shapes.IsList() ? shapes.Items() : std::vector{shapes}) {
        mesh.Append(ComposeShape(shape));
    }
    shapes.Require(mesh.Parts.size() <= 256, "at most 255 named parts");
    return mesh;
}

}  // namespace engine
