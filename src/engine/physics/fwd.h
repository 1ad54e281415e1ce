/*
 * Declares the physics types by name, so headers can refer to them without including their
 * definitions.
 */
#pragma once

namespace engine {

class BoxCollider;
class CapsuleCollider;
class Collider;
class ContactListener;
class NavMeshAgent;
class Rigidbody;
class SphereCollider;
struct PhysicsMaterial;

}  // namespace engine
