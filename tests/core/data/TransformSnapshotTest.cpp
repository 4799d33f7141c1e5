/*
 * Checks that snapshots copy the state of a transform and can write it back to another one. Each
 * test builds a small parent and child hierarchy, captures the child, then applies the snapshot to
 * a second child of the same parent. The parents are moved, scaled or turned on purpose, so that
 * local and world values differ and a mix-up would show. The plain snapshot holds local values,
 * while the rect version holds the anchored position and the world rotation.
 */
#include "core/data/TransformSnapshot.h"
#include "core/data/RectTransformSnapshot.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <gtest/gtest.h>

using namespace quarnis::Vanto::DataStructures;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace QUARNIS_FILE_SCOPE {

// The world is shared by all tests, so it is reset before a scene is made and again afterwards;
// objects from one test can't reach the next.
class Snapshots : public ::testing::Test {
protected:
    Snapshots() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Test");
    }
    ~Snapshots() override { engine::World::Reset(); }

    static engine::RectTransform& Rect(const char* name) {
        // The cast result is used unchecked, which relies on CreateWith having given the object a
        // RectTransform.
        return *dynamic_cast<engine::RectTransform*>(
            engine::SceneObject::CreateWith<engine::RectTransform>(name)->GetTransform());
    }
};

// A braced list can't stand to the right of == but can be passed as a Vector3 argument, hence this
// helper. It compares with the engine's own operator.
bool Same(Vector3 a, Vector3 b) { return a == b; }

TEST_F(Snapshots, TransformSnapshotCapturesAndAppliesLocalState) {
    engine::Transform& parent = *engine::SceneObject::Create("parent")->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    engine::Transform& child = *engine::SceneObject::Create("child")->GetTransform();
    // With false the local values stay as they are. Position (1, 2, 3) under this parent lies at
    // world (12, 4, 6), so reading back (1, 2, 3) proves that local state is captured.
    child.SetParent(&parent, false);
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    child.SetLocalScale({1, 3, 1});

    const TransformSnapshot snapshot(child);
    EXPECT_TRUE(Same(snapshot.Position(), {1, 2, 3}));
    EXPECT_TRUE(Same(snapshot.Scale(), {1, 3, 1}));

    engine::Transform& other = *engine::SceneObject::Create("other")->GetTransform();
    other.SetParent(&parent, false);
    snapshot.ApplyTo(other);
    EXPECT_TRUE(TransformSnapshot(other) == snapshot);
    EXPECT_EQ(TransformSnapshot(other).GetHashCode(), snapshot.GetHashCode());

    const TransformSnapshot defaults;
    EXPECT_TRUE(Same(defaults.Scale(), Vector3::One()));
    EXPECT_TRUE(defaults.Rotation() == Quaternion::Identity());
    // Exact: a difference far below the engine's vector tolerance still counts.
    EXPECT_FALSE(defaults == TransformSnapshot({0, 0, 1e-7f}, Quaternion::Identity(), Vector3::One()));
}

TEST_F(Snapshots, RectSnapshotTakesTheAnchoredPositionAndTheWorldRotation) {
    engine::RectTransform& parent = Rect("canvas");
    parent.SetLocalRotation(Quaternion::Euler({0, 0, 30}));
    engine::RectTransform& rect = Rect("panel");
    rect.SetParent(&parent, false);
    rect.SetAnchorMin({0.2f, 0.3f});
    rect.SetAnchorMax({0.8f, 0.9f});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({40, 50});
    rect.SetAnchoredPosition({5, 6});
    rect.SetLocalRotation(Quaternion::Euler({0, 0, 15}));
    rect.SetLocalScale({2, 1, 1});

    const RectTransformSnapshot snapshot(rect);
    // Checked exactly, because the vector comparison below accepts small differences.
    EXPECT_EQ(snapshot.Position().z, 0.0f);
    EXPECT_TRUE(Same(snapshot.Position(), {5, 6, 0}));
    EXPECT_TRUE(snapshot.Rotation() == Quaternion::Euler({0, 0, 45})); // world, not local
    EXPECT_TRUE(snapshot.Pivot() == Vector2(0, 1));

    engine::RectTransform& copy = Rect("copy");
    copy.SetParent(&parent, false);
    snapshot.ApplyTo(copy);
    // The stored world angle of 45 degrees under a parent turned by 30 must come out as 15
    // locally. Writing 45 straight into the local rotation would fail here.
    EXPECT_TRUE(copy.LocalRotation() == Quaternion::Euler({0, 0, 15}));
    EXPECT_TRUE(copy.AnchoredPosition() == Vector2(5, 6));
    EXPECT_TRUE(copy.SizeDelta() == Vector2(40, 50));
    EXPECT_TRUE(copy.AnchorMax() == Vector2(0.8f, 0.9f));
}

TEST_F(Snapshots, RectSnapshotOfFourArgumentsCentresAnchorsAndPivot) {
    const RectTransformSnapshot centred({1, 2, 0}, Quaternion::Identity(), Vector3::One(), {10, 10});
    for (Vector2 v : {centred.AnchorMin(), centred.AnchorMax(), centred.Pivot()}) {
        EXPECT_EQ(v.x, 0.5f);
        EXPECT_EQ(v.y, 0.5f);
    }
    // Spelling out 0.5 for both anchors and the pivot must equal leaving them out, in the
    // comparison and in the hash.
    const RectTransformSnapshot same({1, 2, 0}, Quaternion::Identity(), Vector3::One(), {10, 10}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_TRUE(centred == same);
    EXPECT_EQ(centred.GetHashCode(), same.GetHashCode());
    EXPECT_FALSE(centred == RectTransformSnapshot());
}

} // namespace QUARNIS_FILE_SCOPE
