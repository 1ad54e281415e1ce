#pragma once

#include <string_view>

// Each is built in variants, by defining LIT, GROUND and MASKED, so that a plain surface pays for nothing else.
// Positions are offsets from the eye, and the result is premultiplied.
namespace platform {

inline constexpr std::string_view MeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in float tint;
layout(location = 5) in mat4x3 localToWorld;
layout(location = 9) in vec4 instanceColor;
uniform vec3 eye;
uniform mat4 offsetToClip;
out vec3 offset;
out vec3 normal;
out vec2 uv;
centroid out vec4 color;

void main() {
    mat3 axes = mat3(localToWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    offset = axes * position + (localToWorld[3] - eye);
    normal = axes * (vertexNormal / max(squaredScale, 1e-12));
    uv = coordinates;
    color = vertexColor * vec4(mix(vec3(1.0), instanceColor.rgb, tint), instanceColor.a);
    gl_Position = offsetToClip * vec4(offset, 1.0);
})";

inline constexpr std::string_view MeshFragmentShader = R"(
uniform vec3 toSun;
uniform vec4 sunColor, skyLight, groundLight, fogColor, deepColor;
uniform vec2 fogRange;
uniform vec3 holeOffset;
uniform float holeRadius, holeDepth;
uniform float rim, gloss, softEdge, twoSided, opaque, additive;
uniform sampler2D picture;
uniform vec4 region;
in vec3 offset;
in vec3 normal;
in vec2 uv;
centroid in vec4 color;
out vec4 result;

vec3 Lit(vec3 albedo) {
    vec3 toEye = normalize(-offset);
    vec3 n = normalize(normal);
    if (twoSided * dot(n, toEye) < 0.0) n = -n;

    // Half-Lambert: the sun wraps round the form, and the sky's colour takes over in the shade.
    float sun = smoothstep(0.25, 1.0, dot(n, toSun) * 0.5 + 0.5);
    vec3 light = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) + sunColor.rgb * sun;
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float highlight = smoothstep(0.93, 1.0, dot(n, normalize(toSun + toEye)));
    return albedo * light + (skyLight.rgb + sunColor.rgb) * (rim * edge * edge * edge + gloss * highlight * highlight);
}

void main() {
    vec4 surface = color;
#ifdef MASKED
    vec4 texel = texture(picture, mix(region.xy, region.zw, uv));
    surface *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
    if (softEdge > 0.0) surface.a *= smoothstep(0.0, softEdge, 1.0 - length(uv * 2.0 - 1.0));
    if (surface.a < opaque * 0.5) discard;
#endif
    vec3 fromHole = offset - holeOffset;
    float beyondEdge = length(fromHole.xz) - holeRadius;
#ifdef GROUND
    if (beyondEdge < 0.0) discard;
#endif
#ifdef LIT
    surface.rgb = Lit(surface.rgb);
#endif
    float sunk = beyondEdge < 0.25 * holeRadius ? clamp(-fromHole.y / holeDepth, 0.0, 1.0) : 0.0;
    sunk *= 2.0 - sunk;
    float fog = fogColor.a * smoothstep(fogRange.x, fogRange.y, length(offset));

    // Light that is added fades to nothing, and all else to the colour of the depth or the fog.
    float covers = 1.0 - additive;
    surface.rgb = mix(mix(surface.rgb, fogColor.rgb * covers, fog), deepColor.rgb * covers, sunk);
    result = vec4(surface.rgb, covers) * max(surface.a, opaque);
})";

}  // namespace platform
