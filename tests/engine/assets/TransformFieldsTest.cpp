/*
 * Checks that transform values written in template and scene files arrive unchanged. Two tables
 * hold the expected values, one for plain transforms and one for rect transforms, and ExpectPlaced
 * compares a tree of a root and one child against a table. The same tables serve prototypes,
 * instances and a loaded scene, so a change to the data files must be matched here.
 */
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/assets/AssetTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// The values written in templates/PlacedRig, templates/PlacedPanel and scenes/Placed (which holds
// both trees as its roots). Every value differs from the default and from the others' values.
struct Placed {
    std::string path; // names from the root
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale;
    // Selects what is compared: the local position when false, the anchor, pivot and size values
    // when true. Rotation and scale are checked in both cases.
    bool rect = false;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    Vector3 anchoredPosition3D;
};

const std::vector<Placed>& RigValues() {
    // Built once and kept for the whole run, so the address taken by the template test stays
    // valid.
    static const std::vector<Placed> values = {
        {"Rig", {1, -2, 3.5f}, {0, 0.6f, 0, 0.8f}, {2, 0.5f, -1}, false, {}, {}, {}, {}, {}},
        {"Rig/Arm", {-4, 0.25f, 0}, {0.5f, -0.5f, 0.5f, 0.5f}, {3, 3, 0.75f}, false, {}, {}, {}, {}, {}},
    };
    return values;
}

const std::vector<Placed>& PanelValues() {
    static const std::vector<Placed> values = {
        {"Panel",
         {},
         {0, 0, 0.6f, 0.8f},
         {1.5f, 2, 1},
         true,
         {0.1f, 0.2f},
         {0.9f, 0.7f},
         {0.25f, 1},
         {40, -12},
         {7, -8, 2}},
        {"Panel/Badge",
         {},
         {0.8f, 0, 0, -0.6f},
         {0.5f, 0.5f, 4},
         true,
         {0, 1},
         {0.5f, 1},
         {1, 0},
         {-3, 25},
         {-1.5f, 6, -9}},
    };
    return values;
}

// The root is the first path entry, its one child the second.
void ExpectPlaced(SceneObject* root, const std::vector<Placed>& values, const std::string& where) {
    ASSERT_NE(root, nullptr) << where;
    // Guards GetChild(0) below. The array there has two entries, so a table must not have more
    // than two rows.
    ASSERT_EQ(root->GetTransform()->ChildCount(), 1u) << where;
    const Transform* transforms[] = {root->GetTransform(), root->GetTransform()->GetChild(0)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Placed& want = values[i];
        const Transform* t = transforms[i];
        const std::string at = where + " " + want.path;
        EXPECT_EQ(t->LocalRotation(), want.localRotation) << at;
        EXPECT_EQ(t->LocalScale(), want.localScale) << at;
        const auto* rect = dynamic_cast<const RectTransform*>(t);
        // Checks the type in both directions: a rect transform where a plain one is expected fails
        // just as the reverse does.
        ASSERT_EQ(rect != nullptr, want.rect) << at;
        // Rect rows leave localPosition at its default, so they are compared by their anchored
        // position instead.
        if (!rect) {
            EXPECT_EQ(t->LocalPosition(), want.localPosition) << at;
            continue;
        }
        EXPECT_EQ(rect->AnchorMin(), want.anchorMin) << at;
        EXPECT_EQ(rect->AnchorMax(), want.anchorMax) << at;
        EXPECT_EQ(rect->Pivot(), want.pivot) << at;
        EXPECT_EQ(rect->SizeDelta(), want.sizeDelta) << at;
        EXPECT_EQ(rect->AnchoredPosition3D(), want.anchoredPosition3D) << at;
    }
}

class TransformFieldsTest : public AssetTest {};

TEST_F(TransformFieldsTest, ATemplateAndItsInstanceHoldEveryTransformValueWritten) {
    for (const auto& [path, values] :
         {std::pair{"templates/PlacedRig", &RigValues()}, std::pair{"templates/PlacedPanel", &PanelValues()}}) {
        auto loaded = Resources::Load<Template>(path);
        ASSERT_TRUE(loaded) << path;
        ExpectPlaced(loaded->Prototype(), *values, std::string(path) + " (prototype)");
        // The instance is copied from the prototype. A value lost in reading fails both checks,
        // one lost in copying fails only this one.
        ExpectPlaced(Instantiate(loaded), *values, std::string(path) + " (instance)");
    }
}

TEST_F(TransformFieldsTest, ALoadedSceneHoldsEveryTransformValueWritten) {
    // Additive loading leaves the fixture's own scene open beside this one.
    Scene placed = SceneManager::LoadScene("Placed", LoadSceneMode::Additive);
    ASSERT_TRUE(placed.IsValid());
    const std::vector<SceneObject*> roots = placed.GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    // Roots are expected in the order rig, then panel.
    ExpectPlaced(roots[0], RigValues(), "scene");
    ExpectPlaced(roots[1], PanelValues(), "scene");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
