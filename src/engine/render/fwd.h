/*
 * Names the render types, so that headers can point to them without including their definitions.
 */
#pragma once

namespace engine {

class Camera;
class DrawList;
class GraphicsDevice;
struct Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class RenderTexture;
class SkinnedMeshRenderer;
class Texture;

}  // namespace engine
