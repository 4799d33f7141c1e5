// Ref<Object> fields: a path names the scene object, a path with "#Type" one of its components.
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::test {

class AnyTargets : public ScriptBehaviour {
public:
    // A list, so that a fault in one entry is reported with its index, as in "targets[0]".
    std::vector<Ref<Object>> targets;
    template <class V>
    void Fields(V& v) {
        v("targets", targets);
    }
};

ENGINE_REGISTER_TYPE(AnyTargets, "Tests.AnyTargets", "Tests", ScriptBehaviour);

namespace QUARNIS_FILE_SCOPE {

TEST_F(AssetTest, AnySceneReferenceAPathNamesTheObjectAndATypedPathTheComponentInEachCopy) {
    // Both copies come from this one template, so each must point at its own icon and not at the
    // one in the other copy.
    auto templ = Resources::Load<Template>("templates/AnyTargets");
    for (int copy = 0; copy < 2; ++copy) {
        SceneObject* panel = Instantiate(templ);
        auto* any = panel->GetComponent<AnyTargets>();
        SceneObject* icon = panel->GetTransform()->GetChild(0)->GetSceneObject();
        // Stops here on a wrong size, because the lines below index the list unchecked.
        ASSERT_EQ(any->targets.size(), 3u);
        EXPECT_EQ(any->targets[0].Get(), icon);
        EXPECT_EQ(any->targets[1].Get(), icon->GetComponent<Health>());
        EXPECT_TRUE(any->targets[2].IsNull());
    }
}

TEST_F(AssetTest, AnySceneReferenceALiveCopyKeepsTheSecondComponentAndAnOutsideTarget) {
    SceneObject* outsider = SceneObject::Create("Outsider");
    SceneObject* original = SceneObject::Create("Original");
    original->AddComponent<Health>();
    // With two Health components on one object, finding the counterpart by type alone would give
    // the first; the copy must point at its own second one, index 1.
    auto* second = original->AddComponent<Health>();
    auto* any = original->AddComponent<AnyTargets>();
    // The first target lies inside the copied tree and moves to the copy; the second lies outside
    // it and stays the same object.
    any->targets = {Ref<Object>(second), Ref<Object>(outsider)};

    SceneObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<AnyTargets>();
    ASSERT_EQ(copied->targets.size(), 2u);
    EXPECT_EQ(copied->targets[0].Get(), copy->GetComponents<Health>().at(1));
    EXPECT_EQ(copied->targets[1].Get(), outsider);
}

TEST_F(AssetTest, AnySceneReferenceAMissingComponentIsAFormatErrorNamingTheField) {
    auto templ = Resources::Load<Template>("templates/BadAnyTarget");
    try {
        // The error is expected from building the prototype. Load stands outside the try block, so
        // an exception from it would fail the test.
        templ->Prototype();
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("targets[0]"));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
