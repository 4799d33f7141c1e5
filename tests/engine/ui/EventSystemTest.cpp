/*
 * Sends simulated touches and mouse input through small scenes of canvases and checks which scene
 * object receives which pointer event. A typical test builds its canvases, injects input, calls
 * driver.Step() so that the event system handles it, then compares click counters or the shared
 * log with what is expected. Other tests skip the input and call RaycastAll, a single raycaster or
 * ExecuteEvents directly. Points and rectangles are in screen pixels, with y growing upwards on a
 * screen of 1080 by 1920. A later sibling is drawn, and so hit, in front of an earlier one, which
 * several scenes rely on.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/engine/ui/UiTestTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

// The members are public because the lambdas of the click cases are not members of the fixture,
// yet they call its helpers and read canvas, button and counter.
class EventSystemTest : public UiTest {
public:
    // A button at (100, 100, 200, 100) on an overlay canvas, counting its clicks.
    void MakeButton() {
        canvas = NewCanvas("Canvas");
        button = NewButton("Button", canvas->GetSceneObject(), {100, 100, 200, 100});
        counter = SceneObject::Create("Target")->AddComponent<Counter>();
        // The counter writes to the same log as the runtime listener below, so one comparison of
        // the log shows both that each listener ran and in which order.
        counter->log = &log;
        button->OnClick().AddPersistentListener(counter, "Add");
        button->OnClick().AddListener(Listener([this] { log.push_back("runtime"); }));
    }
    // Callers pass lambdas that capture local counters by reference. Such a button must not be
    // clicked once those locals are out of scope, so the clicks have to happen inside the test
    // body.
    static PersistentEvent::Listener Listener(std::function<void()> call) {
        return PersistentEvent::Listener::FromLambda(std::move(call));
    }
    // Hands over one phase of a touch; the tests follow it with driver.Step(), in which it takes
    // effect. The default finger 0 keeps successive calls on the same pointer, so Began, Moved and
    // Ended make up one gesture.
    static void Finger(TouchPhase phase, Vector2 at, int finger = 0) { Input::InjectTouch(finger, phase, at); }
    void Tap() { PressAtCentre(driver, *button->GetSceneObject()); }
    // The press gets a step of its own, so what is injected next acts on a finger that is already
    // down.
    void Press(Vector2 at) {
        Finger(TouchPhase::Began, at);
        driver.Step();
    }
    // Both phases go into a single step, and the move is still handled before the release: a drag
    // under way gets one more drag event here and then its end.
    void MoveAndRelease(Vector2 at) {
        Finger(TouchPhase::Moved, at);
        Finger(TouchPhase::Ended, at);
        driver.Step();
    }
    // A full-screen image drawn after the button.
    Image* Cover() { return NewImage("Cover", canvas->GetSceneObject(), {0, 0, 1080, 1920}); }

    // These stay null until a test sets them. Tap, and the checks on counter, need MakeButton to
    // have run; Cover needs only a canvas.
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    Counter* counter = nullptr;
};

TEST_F(EventSystemTest, APressAndReleaseAtAButtonsCentreClicksItOncePersistentListenersFirst) {
    MakeButton();
    PressAtCentre(driver, *button->GetSceneObject());
    EXPECT_EQ(counter->count, 1);
    EXPECT_THAT(log, ElementsAre("Target.Add", "runtime"));
    // A further step without new input must not repeat the click.
    driver.Step();
    EXPECT_EQ(counter->count, 1);
}

// A scenario that ends in a tap (or a gesture) on the button; how many clicks it must give.
struct ClickCase {
    // Used as the suffix of the test's name, so it must be unique in the suite and consist of
    // letters, digits or underscores, as GoogleTest requires.
    std::string name;
    // Runs after MakeButton, so canvas, button and counter are set when it is called.
    std::function<void(EventSystemTest&)> act;
    int clicks;
};

class ClickCases : public EventSystemTest, public ::testing::WithParamInterface<ClickCase> {};

// Counts clicks through the persistent listener alone, so a result of 0 means that Add was not
// called at all during the scenario.
TEST_P(ClickCases, ClickOnlyWhenPressAndReleaseMeetOnAnInteractableButtonOnTop) {
    MakeButton();
    GetParam().act(*this);
    EXPECT_EQ(counter->count, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    EventSystem, ClickCases,
    ::testing::Values(
        ClickCase{"ReleaseElsewhere",
                  [](EventSystemTest& t) {
                      t.Press({200, 150});
                      // The button covers x 100 to 300 and y 100 to 200, so this release is well
                      // outside it.
                      t.MoveAndRelease({900, 1800});
                  },
                  0},
        ClickCase{"ReleaseOnAnotherButton",
                  [](EventSystemTest& t) {
                      Button* other = UiTest::NewButton("Other", t.canvas->GetSceneObject(), {100, 300, 200, 100});
                      // The second button feeds the same counter, so the expected 0 rules out a
                      // click on either: not on the one pressed, nor on the one under the release.
                      other->OnClick().AddPersistentListener(t.counter, "Add");
                      t.Press({200, 150});
                      t.MoveAndRelease({200, 350});
                  },
                  0},
        ClickCase{"ReleaseBackOnTheButton",
                  [](EventSystemTest& t) {
                      t.Press({200, 150});
                      // The finger moves 80 across and 40 up but is still inside the button, whose
                      // upper right corner is (300, 200). Moving alone does not cancel a click
                      // when no drag handler takes the gesture.
                      t.MoveAndRelease({280, 190});
                  },
                  1},
        ClickCase{"ButtonNotInteractable",
                  [](EventSystemTest& t) {
                      t.button->SetInteractable(false);
                      t.Tap();
                  },
                  0},
        ClickCase{"GroupAboveNotInteractable",
                  [](EventSystemTest& t) {
                      // The group sits on the canvas object, an ancestor of the button, so this
                      // shows that the setting reaches down the hierarchy.
                      t.canvas->GetSceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
                      t.Tap();
                  },
                  0},
        ClickCase{"ButtonDisabled",
                  [](EventSystemTest& t) {
                      // Disables just the Button component; its scene object stays active.
                      t.button->SetEnabled(false);
                      t.Tap();
                  },
                  0},
        ClickCase{"FullScreenImageDrawnAfterIt",
                  [](EventSystemTest& t) {
                      // The cover has no click handler of its own, yet it still takes the press
                      // away from the button behind it.
                      t.Cover();
                      t.Tap();
                  },
                  0},
        ClickCase{"ThatImageNotARaycastTarget",
                  [](EventSystemTest& t) {
                      // The cover is still drawn in front; it merely stops counting as a hit, so
                      // the press goes through to the button.
                      t.Cover()->SetRaycastTarget(false);
                      t.Tap();
                  },
                  1},
        ClickCase{"ThatImagesGroupNotBlockingRaycasts",
                  [](EventSystemTest& t) {
                      t.Cover()->GetSceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                      t.Tap();
                  },
                  1},
        ClickCase{"ThatImageDrawnBeforeIt",
                  [](EventSystemTest& t) {
                      // As first sibling the cover is drawn behind the button, so the button is
                      // the topmost hit again.
                      t.Cover()->GetTransform()->SetAsFirstSibling();
                      t.Tap();
                  },
                  1},
        ClickCase{"ThatImageInactive",
                  [](EventSystemTest& t) {
                      t.Cover()->GetSceneObject()->SetActive(false);
                      t.Tap();
                  },
                  1}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

// The same point is tapped three times while only the sort order of one canvas changes, so a
// change of receiver can come from nothing else.
TEST_F(EventSystemTest, OfTwoOverlappingCanvasesTheHigherSortOrderTakesThePress) {
    Canvas* low = NewCanvas("Low", 1);
    Canvas* high = NewCanvas("High", 2);
    // Mind the names: under is on the high canvas and over on the low one. The counters are named
    // after the canvas, not after the button.
    Button* under = NewButton("Under", high->GetSceneObject(), {0, 0, 400, 400});
    Button* over = NewButton("Over", low->GetSceneObject(), {0, 0, 400, 400});
    int highClicks = 0;
    int lowClicks = 0;
    under->OnClick().AddListener(Listener([&] { ++highClicks; }));
    over->OnClick().AddListener(Listener([&] { ++lowClicks; }));

    TapAt(driver, {200, 200});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // Order 3 now beats the 2 of the other canvas, although that one was made later.
    low->SetSortingOrder(3);
    TapAt(driver, {200, 200});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 1);

    // With equal orders the canvas drawn later, the one made later, takes it.
    low->SetSortingOrder(2);
    TapAt(driver, {200, 200});
    EXPECT_EQ(highClicks, 2);
    EXPECT_EQ(lowClicks, 1);
}

// The full event order of one gesture is checked here. The click comes between up and end because
// the pressed object is also the dragged one and the finger is still over it at release.
TEST_F(EventSystemTest, ADragPastTheThresholdBeginsOnceDragsByPixelDeltasAndEndsOnRelease) {
    Canvas* root = NewCanvas("Canvas");
    SceneObject* handle = NewImage("Handle", root->GetSceneObject(), {50, 50, 200, 100})->GetSceneObject();
    auto* received = handle->AddComponent<PointerLog>("handle", log);

    Finger(TouchPhase::Began, {100, 100});
    driver.Step();
    // Three moves of 20 pixels, each in its own step, give three drag events; the first of them
    // comes in the same step as the begin.
    for (float x : {120.0f, 140.0f, 160.0f}) {
        Finger(TouchPhase::Moved, {x, 100});
        driver.Step();
    }
    Finger(TouchPhase::Ended, {160, 100});
    driver.Step();

    EXPECT_THAT(log, ElementsAre("enter:handle", "down:handle", "begin:handle", "drag:handle", "drag:handle",
                                 "drag:handle", "up:handle", "click:handle", "end:handle", "exit:handle"));
    // 3 × 20 = 60: the movement that crossed the threshold counts as well. Without that first
    // delta the sum would be 40.
    EXPECT_EQ(received->dragged, Vector2(60, 0));
    EXPECT_EQ(received->endPosition, Vector2(160, 100));
    EXPECT_EQ(received->endPressPosition, Vector2(100, 100));
}

// The distance is measured from the press, not from the previous move: the second move is only 5
// pixels long, yet it starts the drag.
TEST_F(EventSystemTest, AMoveWithinTheThresholdBeginsNoDrag) {
    Canvas* root = NewCanvas("Canvas");
    SceneObject* handle = NewImage("Handle", root->GetSceneObject(), {50, 50, 200, 100})->GetSceneObject();
    handle->AddComponent<PointerLog>("handle", log);
    events->SetPixelDragThreshold(30);

    Finger(TouchPhase::Began, {100, 100});
    driver.Step();
    Finger(TouchPhase::Moved, {125, 100});
    driver.Step();
    EXPECT_THAT(Only("begin"), ::testing::IsEmpty());
    // 130 - 100 = 30 equals the threshold, so reaching it is enough. The earlier 25 pixels gave no
    // drag event, which is why just one is expected below.
    Finger(TouchPhase::Moved, {130, 100});
    driver.Step();
    EXPECT_THAT(Only("begin"), ElementsAre("begin:handle"));
    EXPECT_THAT(Only("drag"), ElementsAre("drag:handle"));
}

TEST_F(EventSystemTest, ADragHandlerAboveTakesTheDragAndThePressedButtonIsReleasedWithoutAClick) {
    Canvas* root = NewCanvas("Canvas");
    // The list has no graphic, so it is never hit itself; it gets the drag as an ancestor of the
    // button.
    SceneObject* list = Place(NewUiObject("List", root->GetSceneObject()), {0, 0, 1080, 1920});
    list->AddComponent<DragLog>("list", log);
    MakeButton();
    // With false the button keeps its local placement. The list starts at (0, 0) and fills the
    // screen, so the button is still at (100, 100, 200, 100).
    button->GetTransform()->SetParent(list->GetTransform(), false);

    Press({200, 150});
    // Moves 150 pixels up, which leaves the button and starts the list's drag.
    Finger(TouchPhase::Moved, {200, 300});
    driver.Step();
    MoveAndRelease({200, 150}); // back over the button

    EXPECT_EQ(counter->count, 0);
    // The button's listeners write to this log too, so the exact match also shows that neither
    // ran, even though the finger was released over the button.
    EXPECT_THAT(log, ElementsAre("begin:list", "drag:list", "drag:list", "end:list"));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheMouseThroughTheHierarchyKeepingTheHoveredList) {
    Canvas* root = NewCanvas("Canvas");
    // The panel draws nothing; it counts as entered because one of its children is hit.
    SceneObject* panel = Place(NewUiObject("Panel", root->GetSceneObject()), {0, 0, 500, 500});
    panel->AddComponent<PointerLog>("panel", log);
    SceneObject* a = NewImage("A", panel, {0, 0, 100, 100})->GetSceneObject();
    a->AddComponent<PointerLog>("a", log);
    SceneObject* b = NewImage("B", panel, {200, 0, 100, 100})->GetSceneObject();
    b->AddComponent<PointerLog>("b", log);

    Input::InjectMouseMove({50, 50});
    driver.Step();
    EXPECT_THAT(log, ElementsAre("enter:a", "enter:panel"));
    // The mouse has the pointer id -1. The same data object is read again after later steps, so it
    // must live on between them.
    const PointerEventData* mouse = events->FindPointer(-1);
    ASSERT_TRUE(mouse);
    std::vector<SceneObject*> hovered;
    for (const auto& o : mouse->Hovered()) hovered.push_back(o.Get());
    // The list runs from the hit object up to the root, and holds the canvas object even though
    // that has no handler.
    EXPECT_THAT(hovered, ElementsAre(a, panel, root->GetSceneObject()));

    log.clear();
    Input::InjectMouseMove({250, 50});
    driver.Step();
    // The panel is an ancestor of both images, so moving between them neither exits nor enters it
    // again.
    EXPECT_THAT(log, ElementsAre("exit:a", "enter:b"));
    hovered.clear();
    for (const auto& o : mouse->Hovered()) hovered.push_back(o.Get());
    EXPECT_THAT(hovered, ElementsAre(b, panel, root->GetSceneObject()));

    log.clear();
    Input::InjectMouseMove({900, 1800});
    driver.Step();
    EXPECT_THAT(log, ElementsAre("exit:b", "exit:panel"));
    EXPECT_TRUE(mouse->Hovered().empty());
}

TEST_F(EventSystemTest, CodeRaycastsThroughOneRaycasterOrAllOfThemTopmostFirst) {
    Canvas* back = NewCanvas("Back");
    Canvas* front = NewCanvas("Front", 5);
    Image* low = NewImage("Low", back->GetSceneObject(), {0, 0, 300, 300});
    Image* high = NewImage("High", back->GetSceneObject(), {0, 0, 300, 300});
    Image* top = NewImage("Top", front->GetSceneObject(), {0, 0, 300, 300});
    // Does not contain the tested point, so it must be missing from the hits although its canvas
    // is the front one.
    NewImage("Elsewhere", front->GetSceneObject(), {500, 500, 10, 10});

    std::vector<RaycastResult> hits;
    PointerEventData data(events);
    data.SetPosition({100, 100});
    events->RaycastAll(data, hits);
    std::vector<SceneObject*> objects;
    for (const RaycastResult& hit : hits) objects.push_back(hit.object.Get());
    // The canvas with order 5 comes first; within the back canvas the later sibling precedes the
    // earlier one.
    EXPECT_THAT(objects, ElementsAre(top->GetSceneObject(), high->GetSceneObject(), low->GetSceneObject()));

    hits.clear();
    back->GetSceneObject()->GetComponent<GraphicRaycaster>()->Raycast(data, hits);
    objects.clear();
    for (const RaycastResult& hit : hits) objects.push_back(hit.object.Get());
    EXPECT_THAT(objects, ElementsAre(high->GetSceneObject(), low->GetSceneObject()));

    // A disabled raycaster sees nothing, and the other canvases are hit as before.
    front->GetSceneObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // hits still holds the two results of the previous call. A size of 2 shows that RaycastAll
    // replaces the content of the list instead of adding to it.
    events->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), high->GetSceneObject());
}

TEST_F(EventSystemTest, AnEventExecutedOnAChosenTargetNeedsNoRaycast) {
    MakeButton();
    NewImage("Cover", canvas->GetSceneObject(), {0, 0, 1080, 1920}); // would take a real tap
    PointerEventData data(events);
    data.SetPosition({200, 150});
    // No raycast fills the hovered list here, so the test does it by hand.
    data.Hovered().push_back(button->GetSceneObject());

    // Execute reports whether the target handled the event, while ExecuteHierarchy returns the
    // object that did, or null if none was found up to the root.
    EXPECT_TRUE(ExecuteEvents::Execute(button->GetSceneObject(), data, &ExecuteEvents::PointerClick));
    EXPECT_EQ(counter->count, 1);
    // Down has no handler on the button or above it.
    EXPECT_FALSE(ExecuteEvents::Execute(button->GetSceneObject(), data, &ExecuteEvents::PointerDown));
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(button->GetSceneObject(), data, &ExecuteEvents::PointerDown), nullptr);
    // The first handler upwards from a child takes it.
    SceneObject* child = NewUiObject("Icon", button->GetSceneObject());
    // The icon has no click handler, so the search goes on to its parent, the button.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(child, data, &ExecuteEvents::PointerClick), button->GetSceneObject());
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(data.GetEventSystem(), events);
}

TEST_F(EventSystemTest, ARectMaskLetsOnlyThePartInsideItBeHit) {
    Canvas* root = NewCanvas("Canvas");
    SceneObject* viewport = Place(NewUiObject("Viewport", root->GetSceneObject()), {0, 0, 300, 300});
    viewport->AddComponent<RectMask2D>();
    Button* inside = NewButton("Row", viewport, {0, 200, 300, 200}); // its upper half sticks out
    int clicks = 0;
    inside->OnClick().AddListener(Listener([&] { ++clicks; }));

    // The row covers y 200 to 400 and the mask y 0 to 300. This point is inside both; the next, at
    // y 350, is inside the row alone.
    TapAt(driver, {150, 250});
    EXPECT_EQ(clicks, 1);
    TapAt(driver, {150, 350});
    EXPECT_EQ(clicks, 1);
    // The same point now gives a click, so it was the mask that held back the previous tap.
    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    TapAt(driver, {150, 350});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AGraphicThatDrawsNothingIsStillHit) {
    Canvas* root = NewCanvas("Canvas");
    SceneObject* area = Place(NewUiObject("Area", root->GetSceneObject()), {0, 0, 200, 200});
    area->AddComponent<EmptyGraphic>();
    auto* tap = area->AddComponent<Button>();
    int clicks = 0;
    tap->OnClick().AddListener(Listener([&] { ++clicks; }));

    TapAt(driver, {100, 100});
    EXPECT_EQ(clicks, 1);
    // No record exists for the graphic in the last render, so the click above did not depend on
    // anything being drawn.
    EXPECT_EQ(RenderRecord::Last().FindGraphic(area->GetComponent<EmptyGraphic>()->Id()), nullptr);
}

TEST_F(EventSystemTest, ACameraCanvasIsHitThroughItsCameraInsideItsViewport) {
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetViewportRect({0, 0.5f, 1, 0.5f}); // the upper half of the screen
    canvas = NewCanvas("Canvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // Stretched over its canvas, the cover fills the camera's viewport and not the whole screen.
    SceneObject* cover = Stretch(NewUiObject("Cover", canvas->GetSceneObject()));
    cover->AddComponent<Image>();
    auto* tap = cover->AddComponent<Button>();
    int clicks = 0;
    tap->OnClick().AddListener(Listener([&] { ++clicks; }));

    const Vector2 centre = ScreenCentre(*cover);
    EXPECT_NEAR(centre.x, 540, 1e-2);
    // The viewport covers y 960 to 1920, so its centre is at 960 + 480 = 1440.
    EXPECT_NEAR(centre.y, 1440, 1e-2);
    PressAtCentre(driver, *cover);
    EXPECT_EQ(clicks, 1);
    TapAt(driver, {540, 400}); // below the camera's viewport
    EXPECT_EQ(clicks, 1);
    // Not drawn, not hit.
    camera->SetEnabled(false);
    PressAtCentre(driver, *cover);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheMouseClicksWithItsLeftButtonOnly) {
    MakeButton();
    Input::InjectMouseMove({200, 150});
    // The left button, 0, comes last, so the count of 1 must be its own click. Press and release
    // fall within one step and still make a click.
    for (int mouseButton : {1, 2, 0}) {
        Input::InjectMouseButton(mouseButton, true);
        Input::InjectMouseButton(mouseButton, false);
        driver.Step();
    }
    EXPECT_EQ(counter->count, 1);
    // Pressed over the button, released off it.
    Input::InjectMouseButton(0, true);
    driver.Step();
    // The move is injected before the release, so that the release happens off the button.
    Input::InjectMouseMove({900, 900});
    Input::InjectMouseButton(0, false);
    driver.Step();
    EXPECT_EQ(counter->count, 1);
}

TEST_F(EventSystemTest, WithoutAnEventSystemNoPointerEventIsSent) {
    MakeButton();
    // Disabling the only event system also clears the current one, which is checked before any
    // input is sent.
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Finger(TouchPhase::Began, {200, 150});
    Finger(TouchPhase::Ended, {200, 150});
    driver.Step();
    EXPECT_EQ(counter->count, 0);
}

// Canvases nested in one root, each with its own raycaster, are hit in the root's draw order, each hit
// named with the raycaster of its own canvas. What a canvas group keeps from blocking raycasts is
// passed over, unless a group below it that ignores its parents blocks again.
TEST_F(EventSystemTest, NestedCanvasesAreHitInTheirRootsDrawOrderThroughTheirOwnRaycasters) {
    // Back to front, the draw order is Under, InNested, Over, Blocked, Reblocked. Waiting and
    // Again have no canvas of their own, so their images belong to the root's raycaster.
    Canvas* root = NewCanvas("Root");
    Image* under = NewImage("Under", root->GetSceneObject(), {0, 0, 300, 300});
    SceneObject* nested = Place(NewUiObject("Nested", root->GetSceneObject()), {0, 0, 1080, 1920});
    nested->AddComponent<Canvas>();
    auto* nestedCaster = nested->AddComponent<GraphicRaycaster>();
    Image* inNested = NewImage("InNested", nested, {0, 0, 300, 300});
    Image* over = NewImage("Over", root->GetSceneObject(), {0, 0, 300, 300});
    SceneObject* waiting = Place(NewUiObject("Waiting", root->GetSceneObject()), {0, 0, 1080, 1920});
    waiting->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    NewImage("Blocked", waiting, {0, 0, 300, 300});
    SceneObject* again = Place(NewUiObject("Again", waiting), {0, 0, 1080, 1920});
    auto* againGroup = again->AddComponent<CanvasGroup>();
    againGroup->SetIgnoreParentGroups(true);
    Image* reblocked = NewImage("Reblocked", again, {0, 0, 300, 300});
    auto* rootCaster = root->GetSceneObject()->GetComponent<GraphicRaycaster>();
    driver.Step();

    using Hit = std::pair<SceneObject*, Behaviour*>;
    auto hitsOf = [](const std::vector<RaycastResult>& hits) {
        std::vector<Hit> out;
        for (const RaycastResult& hit : hits) out.emplace_back(hit.object.Get(), hit.module.Get());
        return out;
    };
    std::vector<RaycastResult> hits;
    events->RaycastAll({100, 100}, hits);
    // Blocked is missing because of its group. InNested comes between Over and Under, so hits are
    // sorted by the draw order of the root and not grouped by raycaster.
    EXPECT_THAT(hitsOf(hits),
                ElementsAre(Hit{reblocked->GetSceneObject(), rootCaster}, Hit{over->GetSceneObject(), rootCaster},
                            Hit{inNested->GetSceneObject(), nestedCaster}, Hit{under->GetSceneObject(), rootCaster}));
    // Each raycaster by itself finds its own canvas's part, in the same order.
    hits.clear();
    nestedCaster->Raycast({100, 100}, hits);
    EXPECT_THAT(hitsOf(hits), ElementsAre(Hit{inNested->GetSceneObject(), nestedCaster}));
    hits.clear();
    // InNested is left out, since it belongs to the nested canvas and its own raycaster.
    rootCaster->Raycast({100, 100}, hits);
    EXPECT_THAT(hitsOf(hits),
                ElementsAre(Hit{reblocked->GetSceneObject(), rootCaster}, Hit{over->GetSceneObject(), rootCaster},
                            Hit{under->GetSceneObject(), rootCaster}));

    // Without the group that ignores its parents, nothing below the waiting panel is hit.
    againGroup->SetIgnoreParentGroups(false);
    events->RaycastAll({100, 100}, hits);
    EXPECT_THAT(hitsOf(hits),
                ElementsAre(Hit{over->GetSceneObject(), rootCaster}, Hit{inNested->GetSceneObject(), nestedCaster},
                            Hit{under->GetSceneObject(), rootCaster}));
}

// The hits of a canvas that is not drawn are dropped from among the others: a camera canvas whose
// camera is off, made before an overlay canvas under the same point.
TEST_F(EventSystemTest, TheHitsOfACanvasThatIsNotDrawnAreLeftOutOfTheOthers) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Canvas* unseen = NewCanvas("Unseen");
    unseen->SetRenderMode(RenderMode::ScreenSpaceCamera);
    unseen->SetWorldCamera(camera);
    Stretch(NewUiObject("Cover", unseen->GetSceneObject()))->AddComponent<Image>();
    canvas = NewCanvas("Overlay");
    Image* seen = NewImage("Seen", canvas->GetSceneObject(), {0, 0, 300, 300});
    // The camera goes off after the scene is built, and the step that follows lets the canvas go
    // undrawn before the raycast.
    camera->SetEnabled(false);
    driver.Step();

    std::vector<RaycastResult> hits;
    events->RaycastAll({100, 100}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.Get(), seen->GetSceneObject());
    EXPECT_EQ(hits[0].module.Get(), canvas->GetSceneObject()->GetComponent<GraphicRaycaster>());
    // The rank is 0 although the unseen canvas was made first, so a canvas that is not drawn takes
    // up no rank.
    EXPECT_EQ(hits[0].canvasRank, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
