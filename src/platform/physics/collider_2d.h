#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/vec.h"
#include "platform/physics/physics_2d.h"

namespace dawnforge {

class Rigidbody2D;

// A shape on the object's rigid body, or, without one, on a fixed body that follows the
// object wherever the game moves it. A trigger reports overlaps and never blocks; a solid
// collider blocks and reports touches. Disabling the component (or hiding the object)
// takes the shape out of the world; enabling puts it back.
//
// Each collider is in one or more collision categories and has a mask of the categories
// it meets: two colliders block, touch or report an overlap only when each one's mask
// holds a category of the other. By default every collider is in kDefaultCategory and
// meets everything. Taps (OverlapPoint) ignore the filter.
class Collider2D : public Component {
  public:
    static constexpr uint16_t kDefaultCategory = 0x0001;
    static constexpr uint16_t kAllCategories = 0xFFFF;

    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    uint16_t collisionCategory() const { return category_; }
    uint16_t collisionMask() const { return mask_; }
    void SetCollisionFilter(uint16_t category, uint16_t mask);
    // Whether the filters of two colliders let them meet.
    bool Meets(const Collider2D& other) const {
        return (mask_ & other.category_) != 0 && (other.mask_ & category_) != 0;
    }

    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    bool inWorld() const { return fixture_ != nullptr; }
    b2Fixture* fixture() const { return fixture_; }
    uint32_t id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Rebuilds the shape after a size change.
    void Refresh();
    virtual b2Fixture* MakeFixture(b2Body& body, b2FixtureDef& def) const = 0;

  private:
    friend class Physics2D;
    friend class Rigidbody2D;
    void Attach();
    void Detach();

    bool trigger_ = false;
    uint16_t category_ = kDefaultCategory;
    uint16_t mask_ = kAllCategories;
    Vec2 offset_;
    b2Fixture* fixture_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    Physics2D* physics_ = nullptr;
    Physics2D::BodyLink own_body_;  // when there is no rigid body
    // The object of the rigid body that moves this collider (on its object or above it),
    // by serial; 0 for none. Colliders of one rigid body never touch each other.
    uint64_t body_serial_ = 0;
    uint32_t id_ = 0;
    size_t index_ = 0;
    bool listed_ = false;  // in the physics' list of attached triggers
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) {
        size_ = size;
        Refresh();
    }

  protected:
    b2Fixture* MakeFixture(b2Body& body, b2FixtureDef& def) const override;

  private:
    Vec2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        Refresh();
    }

  protected:
    b2Fixture* MakeFixture(b2Body& body, b2FixtureDef& def) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace dawnforge
