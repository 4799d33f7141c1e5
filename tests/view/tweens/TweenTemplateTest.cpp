/*
 * Plays a controller loaded from a template, and a live copy of it, to check that mixed segments
 * move, call and scale the objects of their own copy. TweenCallCounter receives the event call;
 * its type and method are registered so that a designer-bound event can reach it. The test looks
 * at both copies part way through the sequence and again after its end.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/CallableMethods.h"
#include "view/tweens/TweenAnimationController.h"

namespace quarnis::test {

// Counts the calls a designer-bound event makes to it.
class TweenCallCounter : public engine::ScriptBehaviour {
public:
    void Count() { ++count; }
    int count = 0;

    template <class V>
    void Fields(V&) {}
};

ENGINE_REGISTER_TYPE(TweenCallCounter, "Tests.TweenCallCounter", "Tests", engine::ScriptBehaviour);
ENGINE_REGISTER_METHOD(TweenCallCounter, Count);

namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

class TweenTemplateTest : public TweenViewTest {
protected:
    // The box has to stay the first child in the template, or these checks would look at another
    // object.
    static engine::Transform* Box(engine::SceneObject* root) { return root->GetTransform()->GetChild(0); }
};

TEST_F(TweenTemplateTest, AControllerFromATemplatePlaysItsMixedSegments) {
    engine::SceneObject* a = engine::Instantiate(engine::Resources::Load<engine::Template>("templates/Animated"));
    engine::SceneObject* b = engine::Instantiate(a); // a live copy: references still point into each copy
    Frames(1);                                       // Start plays it
    auto* controller = a->GetComponent<TweenAnimationController>();
    ASSERT_TRUE(controller->IsPlaying());
    EXPECT_FLOAT_EQ(controller->CurrentSequence().Duration(), 0.45f);
    Frames(14); // 0.3 s: moved, waited, counted
    for (engine::SceneObject* root : {a, b}) {
        EXPECT_EQ(Box(root)->LocalPosition(), Vector3(2, 0, 0));
        EXPECT_EQ(root->GetComponent<TweenCallCounter>()->count, 1);
        EXPECT_EQ(Box(root)->LocalScale(), Vector3(1, 1, 1));
    }
    // 25 frames in all are 0.5 s, past the 0.45 s sequence, so the scaling is complete and the
    // controller has stopped.
    Frames(10);
    for (engine::SceneObject* root : {a, b}) EXPECT_EQ(Box(root)->LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(a->GetComponent<TweenCallCounter>()->count, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
