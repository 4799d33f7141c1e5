/*
 * Puts a Ref<Object> field through the template reader and through Instantiate on a live object,
 * then checks what it points at. Make writes a template whose link holds the given JSON, loads it
 * and returns a new instance; Any and Child pick the link's target and the child out of that tree
 * for comparison. The tests cover paths with and without a component type, copies of a live tree,
 * and a path to a component the object lacks.
 */
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/assets/TempAssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::test {

// Holds a reference to any scene object or component.
class AnyLink : public ScriptBehaviour {
public:
    Ref<Object> any;
    template <class V>
    void Fields(V& v) {
        v("any", any);
    }
};

ENGINE_REGISTER_TYPE(AnyLink, "Tests.AnyLink", "Tests", ScriptBehaviour);

namespace QUARNIS_FILE_SCOPE {

using ::testing::HasSubstr;

class AnyObjectReferenceTest : public TempAssetTest {
protected:
    // A root "Root" with a camera on its child "Child", and a link on the root pointing at `any`.
    SceneObject* Make(const std::string& any) {
        // The argument is spliced in as raw JSON, so a path must bring its own quotes, while null
        // goes in bare.
        Write("templates/Any", R"({"$type": "Template", "root": {"name": "Root",
            "components": [{"$type": "AnyLink", "any": )" +
                                   any + R"(}],
            "children": [{"name": "Child", "components": [{"$type": "Camera"}]}]}})");
        // Every call rewrites the same path, so the template cached by the last call has to go or
        // Load would return it again.
        Resources::UnloadUnusedAssets();
        return Instantiate(Resources::Load<Template>("templates/Any"));
    }
    static Object* Any(SceneObject* root) { return root->GetComponent<AnyLink>()->any.Get(); }
    static SceneObject* Child(SceneObject* root) { return root->GetTransform()->GetChild(0)->GetSceneObject(); }
};

TEST_F(AnyObjectReferenceTest, APathNamesAnObjectAndWithATypeItsComponent) {
    SceneObject* root = Make(R"("Root/Child")");
    EXPECT_EQ(Any(root), Child(root));
    root = Make(R"("Root/Child#Camera")");
    EXPECT_EQ(Any(root), Child(root)->GetComponent<Camera>());
    root = Make(R"("Root#Transform")");
    EXPECT_EQ(Any(root), root->GetTransform());
    root = Make("null");
    EXPECT_EQ(Any(root), nullptr);
}

TEST_F(AnyObjectReferenceTest, ACopyPointsIntoItselfAndKeepsWhatItPointedAt) {
    for (const char* any : {R"("Root/Child")", R"("Root/Child#Camera")", R"("Root#Transform")"}) {
        SCOPED_TRACE(any);
        SceneObject* original = Make(any);
        SceneObject* copy = Instantiate(original);
        // Must stop the test on null: typeid of a dereferenced null pointer throws
        // std::bad_typeid.
        ASSERT_NE(Any(copy), nullptr);
        EXPECT_NE(Any(copy), Any(original));
        EXPECT_EQ(typeid(*Any(copy)), typeid(*Any(original)));
        const auto* component = dynamic_cast<Component*>(Any(copy));
        const SceneObject* owner = component ? component->GetSceneObject() : dynamic_cast<SceneObject*>(Any(copy));
        // Holds for all three targets, since the child, its camera and the root's transform all
        // lead up to the copy's root.
        EXPECT_EQ(owner->GetTransform()->Root(), copy->GetTransform());
    }
    // Outside the copied tree: the same object.
    SceneObject* outsider = SceneObject::Create("Outsider");
    SceneObject* original = Make("null");
    original->GetComponent<AnyLink>()->any = outsider;
    EXPECT_EQ(Any(Instantiate(original)), outsider);
}

TEST_F(AnyObjectReferenceTest, AComponentThatIsNotThereIsAFormatError) {
    try {
        // AnyLink is a registered type and the child exists, but the link sits on the root and the
        // child has only a camera.
        Make(R"("Root/Child#AnyLink")");
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_EQ(e.Field(), "AnyLink.any");
        EXPECT_THAT(e.what(), HasSubstr("AnyLink"));
    }
    EXPECT_EQ(World::SceneObjectCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
