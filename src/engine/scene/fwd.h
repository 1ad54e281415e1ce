/*
 * Forward declarations for headers that need only pointers or references to scene types.
 */
#pragma once

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Template;
class Transform;

}  // namespace engine
