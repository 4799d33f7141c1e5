/*
 * Contacts travel from a physics step through the ContactLog on an object into the fixture's log,
 * which Step() empties before the step and returns after it. A test builds its objects with the
 * helpers, calls Listen() on those it wants to hear from, and compares the returned entries.
 */
#pragma once
// The 2D physics test slate: a clean engine (no gravity by default), helpers that build bodies and colliders
// in a line each, and a behaviour that writes every contact callback of its object into the log as
// "<object>:<callback>:<other object>".

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::test {

class ContactLog : public ScriptBehaviour, public IContactHandler2D {
public:
    explicit ContactLog(EventLog& log) : _log(log) {}

    // Optional hooks, called after the entry is written, so a test can act from inside the
    // callback. An empty one is skipped.
    std::function<void(Collider2D*)> onTriggerEnter;
    std::function<void(const Collision2D&)> onCollisionEnter;
    // The last collision record received.
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D* other) override {
        Write("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Write("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Write("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Record("CollisionEnter", c);
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Record("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Record("CollisionExit", c); }

private:
    void Write(const char* what, Collider2D* other) {
        // Entries use object names, so objects in one test need different names to be told apart.
        // A null collider is written as "null".
        _log.push_back(GetSceneObject()->Name() + ":" + what + ":" +
                       (other ? other->GetSceneObject()->Name() : "null"));
    }
    void Record(const char* what, const Collision2D& c) {
        // Stored before the hook runs, so a hook already finds the new record here. Enter, stay
        // and exit share this one field, and a later callback overwrites it.
        lastCollision = c;
        Write(what, c.collider);
    }

    // Not owned: the log has to outlive this behaviour's callbacks.
    EventLog& _log;
};

class Physics2DTest : public EngineTest {
protected:
    SceneObject* Object(const std::string& name, Vector2 at, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        o->SetLayer(layer);
        return o;
    }
    Rigidbody2D* Body(SceneObject* o, RigidbodyType2D type) {
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        return body;
    }
    // Solid unless asked otherwise; a trigger reports through the trigger callbacks instead of the
    // collision ones.
    BoxCollider2D* Box(SceneObject* o, Vector2 size, bool trigger = false) {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    CircleCollider2D* Circle(SceneObject* o, float radius, bool trigger = false) {
        auto* circle = o->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return circle;
    }
    ContactLog* Listen(SceneObject* o) { return o->AddComponent<ContactLog>(log); }
    // One frame (one fixed step); returns what it logged.
    EventLog Step() {
        // Without this the result would also hold entries of earlier steps. Calling driver.Step()
        // directly skips the clearing, so entries pile up.
        log.clear();
        driver.Step();
        // Returned as a copy, so the next Step() can't change a result the test has kept.
        return log;
    }
};

} // namespace engine::test
