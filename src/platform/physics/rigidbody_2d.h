#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vec.h"
#include "platform/physics/physics_2d.h"

namespace dawnforge {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: applied over the next physics step (a push); Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

// A body that physics moves (dynamic: gravity, forces, collisions) or that the game moves
// (kinematic: it stays where the game puts it and pushes dynamic bodies aside). The
// object's colliders are shapes of this body. Settings may be written before the object
// comes up (in a builder or template) or changed at any time.
class Rigidbody2D : public Component {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    // Switching to kinematic stops the body where it is (its velocity is cleared).
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    float gravityScale() const { return gravity_scale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool fixedRotation() const { return fixed_rotation_; }
    void SetFixedRotation(bool fixed);
    float linearDrag() const { return linear_drag_; }
    void SetLinearDrag(float drag);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    // A sleeping body costs the step nothing until a touch, a force or a move wakes it.
    bool isAwake() const { return link_.body && link_.body->IsAwake(); }
    void Sleep() {
        if (link_.body) link_.body->SetAwake(false);
    }

    b2Body* body() const { return link_.body; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider2D;
    void EnsureBody();
    void UpdateMass();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravity_scale_ = 1.0f;
    float mass_ = 1.0f;
    bool fixed_rotation_ = false;
    float linear_drag_ = 0.0f;
    Physics2D::BodyLink link_;
    Physics2D* physics_ = nullptr;
};

}  // namespace dawnforge
