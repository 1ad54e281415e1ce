#pragma once

namespace engine::ecs {

class Entity;
class SystemList;
class World;

}  // namespace engine::ecs
