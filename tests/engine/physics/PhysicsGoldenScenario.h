#pragma once
// A fixed physics scenario whose end state is hashed: 100 bodies (dynamic, kinematic and static;
// circles, boxes and capsules, every fifth a trigger) in a walled room, stepped 500 times. The hash
// covers every body's position and rotation bits and every contact callback, in order. The test
// compares it with a constant; the physics benchmark prints it, so the release build can be checked.

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/Scenes.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::physics_golden {

// FNV-1a, 64 bits.
struct Hash {
    std::uint64_t value = 14695981039346656037ull;
    // Callbacks by kind: trigger enter, stay, exit, collision enter, stay, exit.
    std::array<int, 6> callbacks{};
    void Add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            value ^= (word >> (8 * i)) & 0xFFu;
            value *= 1099511628211ull;
        }
    }
    void Add(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
    void Add(const std::string& text) {
        for (char c : text) Add(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
    }
};

class Probe : public ScriptBehaviour, public IContactHandler2D {
public:
    explicit Probe(Hash& hash) : _hash(hash) {}
    void OnTriggerEnter2D(Collider2D* other) override { Note(1, other); }
    void OnTriggerStay2D(Collider2D* other) override { Note(2, other); }
    void OnTriggerExit2D(Collider2D* other) override { Note(3, other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note(4, c.collider); }
    void OnCollisionStay2D(const Collision2D& c) override { Note(5, c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note(6, c.collider); }

private:
    void Note(std::uint32_t kind, Collider2D* other) {
        ++_hash.callbacks[kind - 1];
        _hash.Add(kind);
        _hash.Add(GetSceneObject()->Name());
        _hash.Add(other ? other->GetSceneObject()->Name() : std::string("-"));
    }
    Hash& _hash;
};

// Moves a kinematic body round a circle by MovePosition and MoveRotation.
class Orbit : public ScriptBehaviour {
public:
    Orbit(Vector2 centre, float radius, float speed) : _centre(centre), _radius(radius), _speed(speed) {}

protected:
    void FixedUpdate() override {
        _angle += _speed;
        auto* body = GetComponent<Rigidbody2D>();
        body->MovePosition(_centre + Vector2(std::cos(_angle), std::sin(_angle)) * _radius);
        body->MoveRotation(_angle * 30.0f);
    }

private:
    Vector2 _centre;
    float _radius;
    float _speed;
    float _angle = 0.0f;
};

inline constexpr int kBodies = 100;
inline constexpr int kSteps = 500;

// Builds the scenario in a fresh world, runs it and returns its hash.
inline Hash Run() {
    World::Reset();
    Scenes::CreateScene("Golden");
    Physics2D::SetGravity({0.0f, -3.0f});
    Hash hash;
    std::uint32_t seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f; // [0, 1)
    };
    auto wall = [](const char* name, Vector2 at, Vector2 size) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        o->AddComponent<BoxCollider2D>()->SetSize(size);
    };
    wall("Floor", {0, -11}, {24, 2});
    wall("Ceiling", {0, 11}, {24, 2});
    wall("Left", {-11, 0}, {2, 24});
    wall("Right", {11, 0}, {2, 24});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        SceneObject* o = SceneObject::Create(std::string("B").append(std::to_string(i)));
        const Vector2 at{-9.0f + 2.0f * static_cast<float>(i % 10) + 0.5f * next(),
                         -9.0f + 2.0f * static_cast<float>(i / 10) + 0.5f * next()};
        o->GetTransform()->SetPosition({at.x, at.y, 0.0f});
        auto* body = o->AddComponent<Rigidbody2D>();
        const int kind = i % 4; // dynamic twice as often as the others
        body->SetBodyType(kind == 2   ? RigidbodyType2D::Kinematic
                          : kind == 3 ? RigidbodyType2D::Static
                                      : RigidbodyType2D::Dynamic);
        Collider2D* collider = nullptr;
        switch (i % 3) {
        case 0: {
            auto* c = o->AddComponent<CircleCollider2D>();
            c->SetRadius(0.3f + 0.3f * next());
            collider = c;
            break;
        }
        case 1: {
            auto* c = o->AddComponent<BoxCollider2D>();
            c->SetSize({0.4f + 0.6f * next(), 0.4f + 0.6f * next()});
            collider = c;
            break;
        }
        default: {
            auto* c = o->AddComponent<CapsuleCollider2D>();
            c->SetSize({0.4f + 0.3f * next(), 0.9f + 0.5f * next()});
            if (i % 2) c->SetDirection(CapsuleDirection2D::Horizontal);
            collider = c;
            break;
        }
        }
        collider->SetIsTrigger(i % 5 == 0);
        if (kind == 2) o->AddComponent<Orbit>(at, 0.5f + next(), 0.02f + 0.05f * next());
        if (kind != 2 && kind != 3) body->SetVelocity({4.0f * next() - 2.0f, 4.0f * next() - 2.0f});
        o->AddComponent<Probe>(hash);
        bodies.push_back(body);
    }
    HeadlessDriver driver(0.02f);
    driver.Run(kSteps);
    for (Rigidbody2D* body : bodies) {
        hash.Add(body->Position().x);
        hash.Add(body->Position().y);
        hash.Add(body->Rotation());
    }
    World::Reset();
    return hash;
}

} // namespace engine::physics_golden
