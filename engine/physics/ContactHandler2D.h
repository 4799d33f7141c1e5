#pragma once
// Implemented by components that hear of their object's 2D contacts; every method is optional. The
// other collider is never null on enter and stay; on exit it is null when it has been destroyed. The
// records and colliders given are valid during the call only.

namespace engine {

class Collider2D;
struct Collision2D;

class IContactHandler2D {
public:
    virtual ~IContactHandler2D() = default;

    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

} // namespace engine
