/*
 * Checks that a drag landing on a covering helper object is passed on to the real subject, and
 * that the drop is judged by what lies under the pointer. The fixture builds a small window with a
 * subject, a target and an unrelated image, then puts the helper on a second canvas. The subject's
 * handlers and the helper's signals write to one shared log, so comparing that log checks both the
 * content and the order of the calls. Tests call the helper's drag methods directly with hand-made
 * events.
 */
#include "view/tutorials/TutorialDragHelper.h"

#include "tests/view/tutorials/TutorialUiTest.h"

#include "base/runtime/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::PointerEventData;
using engine::Vector2;

// The real drag subject: writes each event it gets with the pointer's position and hovered objects.
class DragSubject : public engine::ScriptBehaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    explicit DragSubject(std::vector<std::string>& log) : _log(log) {}

    void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
    void OnDrag(PointerEventData& e) override { Write("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Write("end", e); }

    // Kept only to compare addresses. The event belongs to the test, so the pointer is stale once
    // that event goes out of scope.
    const PointerEventData* lastEvent = nullptr;

private:
    void Write(const std::string& what, PointerEventData& e) {
        lastEvent = &e;
        std::string hovered;
        // A handle that no longer holds an object is written as "?" instead of being dereferenced.
        for (const auto& object : e.Hovered()) hovered += " " + (object ? object->Name() : std::string("?"));
        _log.push_back(what + " " + std::to_string(static_cast<int>(e.Position().x)) + "," +
                       std::to_string(static_cast<int>(e.Position().y)) + hovered);
    }
    std::vector<std::string>& _log;
};

class TutorialDragHelperTest : public TutorialUiTest {
protected:
    TutorialDragHelperTest() {
        engine::Canvas* canvas = NewCanvas("Window");
        engine::SceneObject* root = canvas->GetSceneObject();
        subject = NewImage("Subject", root, {0, 0, 50, 50})->GetSceneObject();
        subject->AddComponent<DragSubject>(log);
        target = NewImage("Target", root, {100, 100, 100, 100})->GetSceneObject();
        // Reaches out of its parent: a drop there is over the child only.
        NewImage("Child", target, {90, 90, 50, 50});
        // Gives a failed drop something to hit that is neither the target nor one of its children.
        NewImage("Elsewhere", root, {400, 400, 50, 50});

        engine::Canvas* overlay = NewCanvas("Overlay", 10);
        helperObject = NewUiObject("Helper", overlay->GetSceneObject());
        Stretch(helperObject);
        helperObject->AddComponent<engine::Image>();
        helper = helperObject->AddComponent<TutorialDragHelper>();
        helper->AssignDragSubject(subject, target);
        helper->OnDragStart.AddListener(Write("signal start"));
        helper->OnDragSuccess.AddListener(Write("signal success"));
        helper->OnDragFailed.AddListener(Write("signal failed"));
    }
    base::runtime::Delegate<void()> Write(std::string entry) {
        // The entry is copied into the lambda because the parameter is gone by the time a signal
        // fires; the log is reached through the fixture.
        return base::runtime::Delegate<void()>::FromLambda([this, entry] { log.push_back(entry); });
    }
    PointerEventData Event(Vector2 position) {
        PointerEventData e(events);
        // The press point is the middle of the subject's 50 by 50 rectangle. Failed drops are
        // expected to report it as "end 25,25".
        e.SetPressPosition({25, 25});
        e.SetPosition(position);
        e.Hovered().emplace_back(helperObject);
        return e;
    }

    engine::SceneObject* subject = nullptr;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* helperObject = nullptr;
    TutorialDragHelper* helper = nullptr;
};

TEST_F(TutorialDragHelperTest, BeginAndEachDragReachTheSubjectUnchanged) {
    PointerEventData e = Event({30, 40});
    helper->OnBeginDrag(e);
    // The same event object is moved, not replaced, so the address check below can show that the
    // subject received this very event and no copy.
    e.SetPosition({60, 70});
    helper->OnDrag(e);
    EXPECT_EQ(log, (std::vector<std::string>{"begin 30,40 Helper", "signal start", "drag 60,70 Helper"}));
    EXPECT_EQ(subject->GetComponent<DragSubject>()->lastEvent, &e);
    engine::SceneObject* assigned = nullptr;
    EXPECT_TRUE(helper->TryGetDragSubject(assigned));
    EXPECT_EQ(assigned, subject);
}

TEST_F(TutorialDragHelperTest, TheDropDecidesWhatTheSubjectSeesAndTheSignalComesFirst) {
    // The target spans 100 to 200 and its child 190 to 240 on both axes, so 220,220 hits the child
    // alone, yet the subject must see "Target" as the hovered object.
    struct Case {
        Vector2 drop;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {{150, 150}, {"signal success", "end 150,150 Target"}},
        {{220, 220}, {"signal success", "end 220,220 Target"}}, // on the child, outside the target
        {{420, 420}, {"signal failed", "end 25,25"}},           // back where the press began
        {{300, 20}, {"signal failed", "end 25,25"}},            // over nothing
    };
    for (const Case& c : cases) {
        // All cases share one fixture, so entries from the previous drop must go first.
        log.clear();
        PointerEventData e = Event(c.drop);
        helper->OnEndDrag(e);
        EXPECT_EQ(log, c.log) << c.drop.x;
        // An assertion rather than an expectation, because the next line indexes the first element
        // and must not run on an empty list.
        ASSERT_EQ(e.Hovered().size(), 1u) << "the event's own list is given back";
        EXPECT_EQ(e.Hovered()[0].Get(), helperObject);
        EXPECT_TRUE(helperObject->GetComponent<engine::Image>()->RaycastTarget());
    }
}

TEST_F(TutorialDragHelperTest, ATargetWithoutARaycasterAboveItAlwaysFails) {
    engine::Canvas* bare = NewCanvas("Bare");
    // Removed at once, so the raycaster is already gone when the drop is judged. The point 320,320
    // lies inside the 300 to 350 rectangle, so position alone would count as a hit.
    engine::Object::DestroyImmediate(bare->GetSceneObject()->GetComponent<engine::GraphicRaycaster>());
    engine::SceneObject* unreachable =
        NewImage("Unreachable", bare->GetSceneObject(), {300, 300, 50, 50})->GetSceneObject();
    helper->AssignDragSubject(subject, unreachable);
    PointerEventData e = Event({320, 320});
    helper->OnEndDrag(e);
    EXPECT_EQ(log, (std::vector<std::string>{"signal failed", "end 25,25"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
