/*
 * Checks that TutorialUtils::MatchPosition lays one UI rectangle over another, first between two
 * canvases of different scale, then inside one canvas through four combinations of component and
 * object arguments. Both tests compare rectangles after InRootCanvas has brought them into the
 * units of their own root canvas. A null template has to raise std::invalid_argument and leave the
 * helper as it was.
 */
#include "view/tutorials/TutorialUtils.h"

#include "tests/view/tutorials/TutorialUiTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

class TutorialUtilsTest : public TutorialUiTest {
protected:
    // The rectangle's corners in the local units of the root canvas above it.
    static Rect InRootCanvas(const engine::SceneObject* object) {
        const engine::RectTransform* rect = RectOf(object);
        const engine::Transform* root = engine::Canvas::NearestOf(object)->RootCanvas()->GetTransform();
        const Rect local = rect->GetRect();
        // Two opposite corners go through world space into the root's space, so the root's own
        // scale and position cancel out. A target 30 wide under the doubling parent comes out 60
        // wide, whatever the window's scale of 3.
        const Vector3 a = root->InverseTransformPoint(rect->TransformPoint(Vector3(local.XMin(), local.YMin(), 0)));
        const Vector3 b = root->InverseTransformPoint(rect->TransformPoint(Vector3(local.XMax(), local.YMax(), 0)));
        return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
};

void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(TutorialUtilsTest, TheOverlayCoversTheTargetOfARootCanvasOfAnotherScale) {
    // The target's canvas is drawn in the world at three times its units, the target itself under a
    // parent that doubles it; the overlay sits under a parent that halves it.
    engine::Canvas* window = NewCanvas("Window");
    window->SetRenderMode(engine::RenderMode::WorldSpace);
    window->GetTransform()->SetLocalScale({3, 3, 1});
    window->GetTransform()->SetPosition({40, -10, 0});
    engine::SceneObject* doubled = NewUiObject("Doubled", window->GetSceneObject());
    RectOf(doubled)->SetLocalScale({2, 2, 1});
    engine::SceneObject* target = NewImage("Target", doubled, {10, 20, 30, 15})->GetSceneObject();
    RectOf(target)->SetPivot({0.2f, 0.7f});

    engine::Canvas* overlay = NewCanvas("Overlay", 5);
    engine::SceneObject* halved = NewUiObject("Halved", overlay->GetSceneObject());
    RectOf(halved)->SetLocalScale({0.5f, 0.5f, 1});
    engine::SceneObject* helper = NewUiObject("Helper", halved);

    TutorialUtils::MatchPosition(helper, target);

    EXPECT_EQ(RectOf(helper)->Pivot(), Vector2(0.2f, 0.7f));
    // These numbers are in Window's units, yet the helper has to show the same ones in Overlay's.
    // Under the halving parent, a helper with its own scale at 1 needs a width of 120 to measure
    // 60.
    const Rect expected = InRootCanvas(target);
    EXPECT_NEAR(expected.width, 60.0f, 1e-3f) << "the fixture doubles the target";
    ExpectNear(InRootCanvas(helper), expected);
}

TEST_F(TutorialUtilsTest, EveryFormTakesAComponentForItsObjectAndAMissingTemplateIsNamed) {
    engine::Canvas* canvas = NewCanvas("Canvas");
    engine::Image* target = NewImage("Target", canvas->GetSceneObject(), {10, 20, 30, 40});
    engine::Image* helper = NewImage("Helper", canvas->GetSceneObject(), {0, 0, 5, 5});
    // The unary plus turns each lambda into a plain function pointer. Without it the four would
    // have four types and the list's type could not be deduced.
    const auto forms = {
        +[](engine::Image* h, engine::Image* t) { TutorialUtils::MatchPosition(h, t); },
        +[](engine::Image* h, engine::Image* t) { TutorialUtils::MatchPosition(h->GetSceneObject(), t); },
        +[](engine::Image* h, engine::Image* t) { TutorialUtils::MatchPosition(h, t->GetSceneObject()); },
        +[](engine::Image* h, engine::Image* t) {
            TutorialUtils::MatchPosition(h->GetSceneObject(), t->GetSceneObject());
        },
    };
    int form = 0;
    for (auto match : forms) {
        // Back to 5 by 5 first, so a form that does nothing cannot pass on the result of the one
        // before.
        Place(helper->GetSceneObject(), {0, 0, 5, 5});
        match(helper, target);
        ExpectNear(InRootCanvas(helper->GetSceneObject()), InRootCanvas(target->GetSceneObject()));
        EXPECT_EQ(RectOf(helper->GetSceneObject())->SizeDelta(), Vector2(30, 40)) << form++;
    }

    try {
        // The cast gives the null a type, which picks the form taking a component as template.
        TutorialUtils::MatchPosition(helper, static_cast<engine::Component*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "template");
    }
    EXPECT_EQ(RectOf(helper->GetSceneObject())->SizeDelta(), Vector2(30, 40)) << "left as it was";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
