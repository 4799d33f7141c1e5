/*
 * Checks transform placement in a parent chain, both against numbers worked out by hand and
 * against matrices rebuilt from local values. Tests create transforms through one helper, link
 * them with SetParent, and compare what the world getters then return. Later tests read world
 * values before a change as well as after it, because a value kept from an earlier read can only
 * be stale in that order. The change flag and the local and world stamps are followed separately,
 * since a write may raise the flag while the stamps stay as they were.
 */
#include "tests/engine/EngineTest.h"

#include "engine/core/Transform.h"

#include <functional>
#include <ostream>
#include <stdexcept>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class Transforms : public EngineTest {
protected:
    // Sets only local values, and does so before the caller links a parent. A later SetParent with
    // false carries these numbers over as the local placement, while true takes them as the world
    // placement to keep.
    Transform* Make(const char* name, Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::One()) {
        Transform* t = SceneObject::Create(name)->GetTransform();
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(euler);
        t->SetLocalScale(scale);
        return t;
    }
};

// The tolerance is absolute and applies to each axis. EXPECT rather than ASSERT lets one failure
// report every axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct ParentCase {
    const char* name;
    Vector3 parentPosition, parentEuler, parentScale;
    // Set while the child has no parent yet, so it is the child's world position before the link
    // and also its local one.
    Vector3 childPosition;
    // True keeps the world position and recomputes the local one; false keeps the local position
    // and lets the world one move.
    bool worldStays;
    Vector3 localAfter, worldAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ParentCase& c, std::ostream* out) { *out << c.name; }

class Reparenting : public Transforms, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(Reparenting, KeepsWorldOrLocalPlacement) {
    const ParentCase& c = GetParam();
    Transform* parent = Make("parent", c.parentPosition, c.parentEuler, c.parentScale);
    Transform* child = Make("child", c.childPosition);
    child->SetParent(parent, c.worldStays);
    ExpectNear(child->LocalPosition(), c.localAfter);
    ExpectNear(child->Position(), c.worldAfter);
    // Independent of the child: a point taken out of the parent's space and back must return,
    // whatever the row's rotation and scale.
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(c.childPosition)), c.childPosition);
}

// Each placement comes as a pair, one row per value of worldStays. In rotated_world the parent's
// 90 degrees about z turn +x onto +y, so world (0, 1, 0) becomes local (1, 0, 0). In scaled_local
// the child's (1, 1, 0) is doubled to (2, 2, 0) and moved by (1, 0, 0) to (3, 2, 0). The row names
// become test name suffixes, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Reparenting,
    ::testing::Values(
        ParentCase{"translated_world", {1, 2, 3}, {}, {1, 1, 1}, {4, 4, 4}, true, {3, 2, 1}, {4, 4, 4}},
        ParentCase{"translated_local", {1, 2, 3}, {}, {1, 1, 1}, {4, 4, 4}, false, {4, 4, 4}, {5, 6, 7}},
        ParentCase{"rotated_world", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 1, 0}, true, {1, 0, 0}, {0, 1, 0}},
        ParentCase{"rotated_local", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, false, {1, 0, 0}, {0, 1, 0}},
        ParentCase{"scaled_world", {0, 0, 0}, {}, {2, 2, 2}, {4, 2, 0}, true, {2, 1, 0}, {4, 2, 0}},
        ParentCase{"scaled_local", {1, 0, 0}, {}, {2, 2, 2}, {1, 1, 0}, false, {1, 1, 0}, {3, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transforms, WorldStaysKeepsRotationAndScale) {
    Transform* parent = Make("parent", {5, 0, 0}, {0, 90, 0}, {2, 2, 2});
    Transform* child = Make("child", {1, 1, 1}, {0, 0, 45}, {4, 4, 4});
    // Taken before the link, as the child's world rotation has to survive it.
    const Quaternion rotation = child->Rotation();
    child->SetParent(parent, true);
    EXPECT_TRUE(child->Rotation() == rotation);
    ExpectNear(child->LossyScale(), {4, 4, 4});
    // World scale 4 under a parent of scale 2 leaves a local scale of 4 / 2 = 2. The parent's
    // scale is uniform, so its quarter turn does not mix the axes.
    ExpectNear(child->LocalScale(), {2, 2, 2});
    ExpectNear(child->Position(), {1, 1, 1});
}

TEST_F(Transforms, WorldSettersRoundTripThroughTheParent) {
    // Rotation on three axes and a different scale on each make a setter that skips part of the
    // parent's inverse miss its target.
    Transform* parent = Make("parent", {3, -1, 2}, {10, 20, 30}, {2, 1, 0.5f});
    Transform* child = Make("child", {});
    child->SetParent(parent, false);
    child->SetPosition({7, 8, 9});
    ExpectNear(child->Position(), {7, 8, 9});
    const Quaternion target = Quaternion::Euler(40, 50, 60);
    child->SetRotation(target);
    EXPECT_TRUE(child->Rotation() == target);
    // TransformPoint goes from local to world and the matrix goes back, so the two must be
    // inverses even under the parent's uneven scale.
    ExpectNear(child->WorldToLocalMatrix().MultiplyPoint3x4(child->TransformPoint({1, 2, 3})), {1, 2, 3});
    // A direction takes the rotation but not the scale. With the parent's x scale of 2 in it, the
    // result would be twice as long as Right().
    ExpectNear(parent->TransformDirection({1, 0, 0}), parent->Right());
}

TEST_F(Transforms, ChildrenAndSiblingOrder) {
    Transform* parent = Make("p", {});
    Transform* a = Make("a", {});
    Transform* b = Make("b", {});
    Transform* c = Make("c", {});
    for (Transform* t : {a, b, c}) t->SetParent(parent);
    // The children go from a, b, c to c, a, b here, and to c, b, a once a is made the last
    // sibling.
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    EXPECT_EQ(parent->Find("b"), b);
    // The parent would become a descendant of its own child, so the cycle is refused with an
    // exception.
    EXPECT_THROW(parent->SetParent(a), std::invalid_argument);
    EXPECT_THROW(parent->GetChild(3), std::out_of_range);

    // A null parent makes b a root, placed last among the scene's roots, and leaves c and a as the
    // two children.
    b->SetParent(nullptr);
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(scene.GetRootObjects().back(), b->GetSceneObject());
    b->SetAsFirstSibling();
    EXPECT_EQ(scene.GetRootObjects().front(), b->GetSceneObject());
}

TEST_F(Transforms, HasChangedIsSetForDescendantsAndNeverCleared) {
    Transform* parent = Make("p", {});
    Transform* child = Make("c", {});
    child->SetParent(parent);
    // Both flags are cleared first, so that a later true can only come from what follows.
    parent->SetHasChanged(false);
    child->SetHasChanged(false);
    driver.Step();
    EXPECT_FALSE(child->HasChanged());
    parent->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(child->HasChanged());
    // A frame passing does not reset the flag; whoever reads it has to clear it with
    // SetHasChanged(false).
    driver.Step();
    EXPECT_TRUE(child->HasChanged());
}

// The world values are kept once read; every change above must reach them.
TEST_F(Transforms, WorldValuesFollowEveryChangeAboveAfterTheyWereRead) {
    Transform* top = Make("top", {1, 2, 0}, {0, 0, 30}, {2, 2, 2});
    Transform* mid = Make("mid", {0, 1, 0}, {0, 0, -45}, {1, 3, 1});
    Transform* leaf = Make("leaf", {2, 0, 1}, {10, 0, 20});
    Transform* other = Make("other", {-4, 0, 0}, {0, 0, 90});
    mid->SetParent(top, false);
    leaf->SetParent(mid, false);
    // Builds the matrix from local values alone, so the expected result does not lean on the world
    // values under test.
    auto trs = [](const Transform* t) {
        return Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
    };
    // Rebuilds the leaf's world placement from scratch and compares the getters with it. Its reads
    // also leave world values behind for the next change to outdate.
    auto expectWorld = [&](const char* step) {
        SCOPED_TRACE(step);
        Matrix4x4 world = trs(leaf);
        Quaternion rotation = leaf->LocalRotation();
        // Walks up to the root, putting each ancestor on the left so that the leaf's own transform
        // is applied to a point first.
        for (const Transform* t = leaf->Parent(); t; t = t->Parent()) {
            world = trs(t) * world;
            rotation = t->LocalRotation() * rotation;
        }
        ExpectNear(leaf->Position(), world.MultiplyPoint3x4(Vector3::Zero()));
        ExpectNear(leaf->TransformPoint({1, 1, 1}), world.MultiplyPoint3x4({1, 1, 1}));
        ExpectNear(leaf->InverseTransformPoint(world.MultiplyPoint3x4({3, -1, 2})), {3, -1, 2});
        // Uses the product of rotations instead of the matrix, because mid's scale of (1, 3, 1)
        // skews the axes of the turned leaf.
        ExpectNear(leaf->Up(), rotation * Vector3::Up());
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The steps build on one another, so their order matters. "read" changes nothing and only
    // makes the first reads; from "mid under another parent" on, top is no longer an ancestor of
    // the leaf.
    const Change changes[] = {
        {"read", [] {}},
        {"top moved",
         [&] {
             top->SetPosition({5, -1, 0});
         }},
        {"top turned", [&] { top->SetRotation(Quaternion::Euler(0, 0, 120)); }},
        {"top scaled",
         [&] {
             top->SetLocalScale({1, 0.5f, 1});
         }},
        {"mid moved locally",
         [&] {
             mid->SetLocalPositionAndRotation({3, 0, 0}, Quaternion::Euler(0, 0, 15));
         }},
        {"mid under another parent", [&] { mid->SetParent(other, false); }},
        {"mid a root keeping its place", [&] { mid->SetParent(nullptr, true); }},
    };
    for (const Change& change : changes) {
        change.apply();
        expectWorld(change.name);
    }
}

TEST_F(Transforms, TheLocalStampGrowsWithOwnChangesOnly) {
    Transform* parent = Make("p", {});
    Transform* child = Make("c", {1, 0, 0});
    child->SetParent(parent, false);
    // Taken after SetParent, because linking a parent raises the stamp itself.
    const auto stamp = child->LocalStamp();
    parent->SetPosition({3, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(child->LocalStamp(), stamp) << "an ancestor's move keeps the child's placement in it";
    child->SetLocalRotation(Quaternion::Euler(0, 0, 5));
    const auto turned = child->LocalStamp();
    EXPECT_GT(turned, stamp);
    child->SetParent(nullptr);
    EXPECT_GT(child->LocalStamp(), turned) << "a new parent is a new placement";
}

// A write of the values a transform holds moves nothing: the kept world values and the stamps hold, but
// the write is still seen by HasChanged, on it and below it. A write of -0 over 0 is a change.
TEST_F(Transforms, AWriteOfTheHeldValuesMovesNothingButIsSeen) {
    Transform* parent = Make("p", {1, 2, 0}, {0, 0, 30}, {2, 2, 1});
    Transform* t = Make("t", {3, 0, 0}, {0, 0, 45}, {1, 2, 1});
    Transform* child = Make("c", {1, 1, 0});
    t->SetParent(parent, false);
    child->SetParent(t, false);
    struct Write {
        const char* name;
        std::function<void()> apply;
    };
    // Each entry writes back what it has just read. The last one writes to the parent, two levels
    // above the child whose world stamp is watched.
    const Write writes[] = {
        {"local position", [&] { t->SetLocalPosition(t->LocalPosition()); }},
        {"local rotation", [&] { t->SetLocalRotation(t->LocalRotation()); }},
        {"local scale", [&] { t->SetLocalScale(t->LocalScale()); }},
        {"local position and rotation",
         [&] { t->SetLocalPositionAndRotation(t->LocalPosition(), t->LocalRotation()); }},
        {"the parent's local position", [&] { parent->SetLocalPosition(parent->LocalPosition()); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        const Vector3 before = child->Position();
        const auto worldStamp = child->WorldStamp();
        const auto localStamp = t->LocalStamp();
        // Cleared on each pass, or a flag left by the previous write would satisfy the checks
        // below.
        t->SetHasChanged(false);
        child->SetHasChanged(false);
        write.apply();
        EXPECT_EQ(child->WorldStamp(), worldStamp);
        EXPECT_EQ(t->LocalStamp(), localStamp);
        EXPECT_EQ(child->Position(), before);
        EXPECT_TRUE(t->HasChanged());
        EXPECT_TRUE(child->HasChanged());
    }
    const auto stamp = child->WorldStamp();
    // The loop left t at (3, 0, 0), so only the sign of z differs. Since -0.0f == 0.0f holds for
    // floats, a plain equality test would take this for the held value.
    t->SetLocalPosition({3, 0, -0.0f});
    EXPECT_GT(child->WorldStamp(), stamp) << "-0 over 0 is written";
    t->SetLocalPosition({4, 0, 0});
    // After a real move the kept position must follow. The child's (1, 1, 0) goes through t to
    // about (3.293, 2.121, 0), and through the parent to about (4.582, 8.967, 0).
    const Matrix4x4 world = Matrix4x4::TRS(parent->LocalPosition(), parent->LocalRotation(), parent->LocalScale()) *
                            Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
    ExpectNear(child->Position(), world.MultiplyPoint3x4(child->LocalPosition()));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
