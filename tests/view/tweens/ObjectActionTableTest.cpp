/*
 * Runs a table of tween actions, written as JSON fields, on real engine objects and compares what
 * the objects hold with expected numbers. Cases() pairs an action with the kind of target it needs
 * and a function that reads the result as floats; Json() completes the action's text and Make()
 * builds the target. Three tests walk the same table: one looks at the value after the duration,
 * one at snapping frame by frame, one at the refusal of wrong targets. Each row gets a fresh
 * target, so its expected values can build on the defaults of a new object.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "tests/engine/UiTestSupport.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Values = std::vector<float>;

// The Of overloads flatten the engine's value types into lists of floats, so that one comparison
// loop serves every row. The order of the components here is the order in which Case::expected has
// to be written: x, y, width, height for a rectangle, and r, g, b, a for a colour.
Values Of(Vector2 v) { return {v.x, v.y}; }
Values Of(Vector3 v) { return {v.x, v.y, v.z}; }
Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }
// The channels stay in 0 to 255 and are not scaled down to 0 to 1 as in Color. That is why
// RichTextFaceColor, given 0.5, 0.25, 1 and 1, expects 128, 64, 255 and 255: 127.5 and 63.75 are
// rounded to whole steps.
Values Of(engine::Color32 c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }
Values Of(engine::Rect r) { return {r.x, r.y, r.width, r.height}; }
Values Of(engine::Quaternion q) { return Of(q.EulerAngles()); }

// The result of the cast is dereferenced unchecked, so a row's read function has to ask for the
// type its kind produces or for a base of it, as the Graphic rows do with an Image.
template <class T>
T& As(engine::Object* o) {
    return *dynamic_cast<T*>(o);
}

// A fresh object of a kind, its component (or transform) as the target.
engine::Object* Make(const std::string& kind) {
    using engine::SceneObject;
    // Kinds that live in the UI are created with a RectTransform from the start; the others use
    // the transform that SceneObject::Create provides.
    auto ui = [](const char* name) { return SceneObject::CreateWith<engine::RectTransform>(name); };
    // The starting values matter as much as the type. Many rows list components that their action
    // leaves alone, and these are the defaults of a new object: the 0 in {15, 0} for
    // RectTransformAnchorPosX, or the white in {1, 1, 1, 0.5} for GraphicFade. Giving an object
    // other values here changes what those rows have to expect.
    if (kind == "Transform") return SceneObject::Create("T")->GetTransform();
    if (kind == "RectTransform") return ui("R")->GetTransform();
    if (kind == "Camera") return SceneObject::Create("C")->AddComponent<engine::Camera>();
    if (kind == "CanvasGroup") return ui("G")->AddComponent<engine::CanvasGroup>();
    if (kind == "Image") return ui("I")->AddComponent<engine::Image>();
    if (kind == "Text") return ui("X")->AddComponent<engine::Text>();
    if (kind == "RichText") return ui("L")->AddComponent<engine::RichTextLabel>();
    if (kind == "LayoutElement") return ui("E")->AddComponent<engine::LayoutElement>();
    if (kind == "Light") return SceneObject::Create("Li")->AddComponent<engine::Light>();
    if (kind == "LineRenderer") return SceneObject::Create("Ln")->AddComponent<engine::LineRenderer>();
    if (kind == "TrailRenderer") return SceneObject::Create("Tr")->AddComponent<engine::TrailRenderer>();
    if (kind == "SpriteRenderer") return SceneObject::Create("S")->AddComponent<engine::SpriteRenderer>();
    if (kind == "Rigidbody2D") return SceneObject::Create("B2")->AddComponent<engine::Rigidbody2D>();
    if (kind == "Rigidbody") return SceneObject::Create("B3")->AddComponent<engine::Rigidbody>();
    if (kind == "AudioSource") return SceneObject::Create("A")->AddComponent<engine::AudioSource>();
    if (kind == "Slider") {
        auto* slider = ui("Sl")->AddComponent<engine::Slider>();
        // The table drives the slider to 7 and, in the snapping test, towards 7.5, so the upper
        // bound has to lie above both.
        slider->SetMaxValue(10.0f);
        return slider;
    }
    if (kind == "AudioMixer") {
        auto* mixer = SceneObject::Create("M")->AddComponent<engine::AudioMixer>();
        // The name has to agree with "_Name" in the AudioMixerSetFloat row and with the name its
        // read function asks for. The parameter starts at 0, so a reading of -20 can only come
        // from a change.
        mixer->ExposeParameter("Music", 0.0f);
        return mixer;
    }
    // The scroll rows count on both normalized positions starting at 0: moving the horizontal one
    // to 1 is expected to give {1, 0}, and the vertical one to 0.25 gives {0, 0.25}.
    if (kind == "ScrollRect") return engine::test::NewScrollRect();
    // ADD_FAILURE marks the test as failed but lets it run on, so the caller goes on with the null
    // returned below. Kinds are compared by their exact text, and a new one needs its own branch
    // above.
    ADD_FAILURE() << "no such kind " << kind;
    return nullptr;
}

// One row of the table: what to write in the action, what to run it on, how to read the outcome
// and what it should be. The expected list must be as long as the list that read returns, or the
// end-value test stops at that row. A row that names no snapFields keeps the null and is passed
// over by the snapping test.
struct Case {
    // A piece of JSON without the surrounding braces and without a leading comma, as Json() adds
    // both.
    const char* fields; // the action's own fields, after its "$type" and a 0.1 s duration
    const char* type;   // without "TweenAction"
    // One of the names Make() knows. It need not be the first part of the action's type: the
    // Graphic actions run on an Image, since the target must be a concrete component.
    const char* kind;
    // Returns the whole value even where the action moves a single axis, so a change on the wrong
    // axis shows as well. TransformLocalMoveY to 5 has to read {0, 5, 0}, not just 5. The same
    // function serves after the tween has ended and between its frames.
    std::function<Values(engine::Object*)> read;
    Values expected;
    // For the actions with _Snapping: fields that end off whole numbers, run with snapping.
    const char* snapFields = nullptr;
};

// Builds the table anew on each call. Two tests hold its size fixed: the end-value test expects
// 110 rows and the snapping test 41 rows with snapFields, so a row added or removed here means
// changing those numbers too. Punch and shake rows expect the starting value, because such a tween
// returns to where it began. The snapFields end on fractions, so that even the last frame needs
// rounding to give a whole number.
std::vector<Case> Cases() {
    using namespace engine;
    // Shorthands for the transform rows. Those rows capture them by copy, and they must: the read
    // functions are called after Cases() has returned, when a reference to these locals would no
    // longer be valid.
    const auto tf = [](Object* o) { return &As<Transform>(o); };
    const auto rt = [](Object* o) { return &As<RectTransform>(o); };
    return {
        // Audio.
        {R"("_EndValue": 0.25)",
         "AudioSourceFade",
         "AudioSource",
         [](Object* o) { return Values{As<AudioSource>(o).Volume()}; },
         {0.25f}},
        {R"("_EndValue": 2)",
         "AudioSourcePitch",
         "AudioSource",
         [](Object* o) { return Values{As<AudioSource>(o).Pitch()}; },
         {2}},
        {R"("_Name": "Music", "_Value": -20)",
         "AudioMixerSetFloat",
         "AudioMixer",
         [](Object* o) {
             // GetFloat delivers the value through its second argument, hence the local variable.
             // It starts at 0, so a call that leaves it untouched cannot be taken for the expected
             // -20.
             float v = 0;
             As<AudioMixer>(o).GetFloat("Music", v);
             return Values{v};
         },
         {-20}},
        // Camera.
        {R"("_EndValue": 2)", "CameraAspect", "Camera", [](Object* o) { return Values{As<Camera>(o).Aspect()}; }, {2}},
        {R"("_EndColor": {"r": 1, "g": 0, "b": 0, "a": 1})",
         "CameraColor",
         "Camera",
         [](Object* o) { return Of(As<Camera>(o).BackgroundColor()); },
         {1, 0, 0, 1}},
        {R"("_EndValue": 50)",
         "CameraFarClipPlane",
         "Camera",
         [](Object* o) { return Values{As<Camera>(o).FarClipPlane()}; },
         {50}},
        {R"("_EndValue": 30)",
         "CameraFieldOfView",
         "Camera",
         [](Object* o) { return Values{As<Camera>(o).FieldOfView()}; },
         {30}},
        {R"("_EndValue": 2)",
         "CameraNearClipPlane",
         "Camera",
         [](Object* o) { return Values{As<Camera>(o).NearClipPlane()}; },
         {2}},
        {R"("_EndValue": 8)",
         "CameraOrthoSize",
         "Camera",
         [](Object* o) { return Values{As<Camera>(o).OrthographicSize()}; },
         {8}},
        {R"("_Rect": {"x": 10, "y": 20, "width": 100, "height": 200})",
         "CameraPixelRect",
         "Camera",
         [](Object* o) { return Of(As<Camera>(o).PixelRect()); },
         {10, 20, 100, 200}},
        {R"("_Rect": {"x": 0.25, "y": 0, "width": 0.5, "height": 0.5})",
         "CameraRect",
         "Camera",
         [](Object* o) { return Of(As<Camera>(o).ViewportRect()); },
         {0.25f, 0, 0.5f, 0.5f}},
        {R"("_Strength": 2)",
         "CameraShakePosition",
         "Camera",
         [](Object* o) { return Of(As<Camera>(o).GetTransform()->LocalPosition()); },
         {0, 0, 0}},
        {R"("_Strength": 20)",
         "CameraShakeRotation",
         "Camera",
         [](Object* o) { return Of(As<Camera>(o).GetTransform()->LocalRotation()); },
         {0, 0, 0}},
        // Canvas group and graphics.
        {R"("_EndValue": 0.5)",
         "CanvasGroupFade",
         "CanvasGroup",
         [](Object* o) { return Values{As<CanvasGroup>(o).Alpha()}; },
         {0.5f}},
        {R"("_EndColor": {"r": 0, "g": 1, "b": 0, "a": 1})",
         "GraphicBlendableColor",
         "Image",
         [](Object* o) { return Of(As<Graphic>(o).GetColor()); },
         {0, 1, 0, 1}},
        {R"("_EndColor": {"r": 0, "g": 0, "b": 1, "a": 1})",
         "GraphicColor",
         "Image",
         [](Object* o) { return Of(As<Graphic>(o).GetColor()); },
         {0, 0, 1, 1}},
        {R"("_EndValue": 0.5)",
         "GraphicFade",
         "Image",
         [](Object* o) { return Of(As<Graphic>(o).GetColor()); },
         {1, 1, 1, 0.5f}},
        {R"("_EndColor": {"r": 0, "g": 1, "b": 1, "a": 1})",
         "ImageBlendableColor",
         "Image",
         [](Object* o) { return Of(As<Image>(o).GetColor()); },
         {0, 1, 1, 1}},
        {R"("_EndColor": {"r": 1, "g": 0, "b": 1, "a": 1})",
         "ImageColor",
         "Image",
         [](Object* o) { return Of(As<Image>(o).GetColor()); },
         {1, 0, 1, 1}},
        {R"("_EndValue": 0)",
         "ImageFade",
         "Image",
         [](Object* o) { return Of(As<Image>(o).GetColor()); },
         {1, 1, 1, 0}},
        {R"("_EndValue": 0.25)",
         "ImageFillAmount",
         "Image",
         [](Object* o) { return Values{As<Image>(o).FillAmount()}; },
         {0.25f}},
        {R"("_Gradient": {"colorKeys": [{"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "time": 0},
                                        {"color": {"r": 0, "g": 0, "b": 1, "a": 1}, "time": 1}]})",
         "ImageGradientColor",
         "Image",
         [](Object* o) { return Of(As<Image>(o).GetColor()); },
         {0, 0, 1, 1}},
        // Layout.
        {R"("_EndValue": {"x": 2, "y": 3})",
         "LayoutElementFlexibleSize",
         "LayoutElement",
         [](Object* o) {
             // Width and height have separate getters; they are joined in the order of x and y in
             // "_EndValue". The two numbers differ, so an action that swapped them would be
             // caught. The other layout rows read their pairs in the same way.
             return Values{As<LayoutElement>(o).FlexibleWidth(), As<LayoutElement>(o).FlexibleHeight()};
         },
         {2, 3},
         R"("_EndValue": {"x": 2.5, "y": 3.5})"},
        {R"("_EndValue": {"x": 20, "y": 30})",
         "LayoutElementMinSize",
         "LayoutElement",
         [](Object* o) {
             return Values{As<LayoutElement>(o).MinWidth(), As<LayoutElement>(o).MinHeight()};
         },
         {20, 30},
         R"("_EndValue": {"x": 20.5, "y": 3.5})"},
        {R"("_EndValue": {"x": 40, "y": 50})",
         "LayoutElementPreferredSize",
         "LayoutElement",
         [](Object* o) {
             return Values{As<LayoutElement>(o).PreferredWidth(), As<LayoutElement>(o).PreferredHeight()};
         },
         {40, 50},
         R"("_EndValue": {"x": 4.5, "y": 5.5})"},
        // Light.
        {R"("_EndColor": {"r": 1, "g": 0.5, "b": 0, "a": 1})",
         "LightBlendableColor",
         "Light",
         [](Object* o) { return Of(As<Light>(o).GetColor()); },
         {1, 0.5f, 0, 1}},
        {R"("_EndColor": {"r": 0, "g": 0.5, "b": 0, "a": 1})",
         "LightColor",
         "Light",
         [](Object* o) { return Of(As<Light>(o).GetColor()); },
         {0, 0.5f, 0, 1}},
        {R"("_EndValue": 3)",
         "LightIntensity",
         "Light",
         [](Object* o) { return Values{As<Light>(o).Intensity()}; },
         {3}},
        {R"("_EndValue": 0.25)",
         "LightShadowStrength",
         "Light",
         [](Object* o) { return Values{As<Light>(o).ShadowStrength()}; },
         {0.25f}},
        // Line and trail.
        {R"("_StartColorA": {"r": 1, "g": 1, "b": 1, "a": 1}, "_StartColorB": {"r": 1, "g": 1, "b": 1, "a": 1},
            "_EndColorA": {"r": 1, "g": 0, "b": 0, "a": 1}, "_EndColorB": {"r": 0, "g": 0, "b": 1, "a": 0})",
         "LineRendererColor",
         "LineRenderer",
         [](Object* o) {
             // Eight floats in all, the start colour before the end colour. When the tween is
             // over, the line's start has the value of "_EndColorA", red as {1, 0, 0, 1}, and its
             // end that of "_EndColorB", a blue with no opacity as {0, 0, 1, 0}. Both began as
             // white, so all but the components that stay at 1 have to move.
             Values v = Of(As<LineRenderer>(o).StartColor());
             for (float x : Of(As<LineRenderer>(o).EndColor())) v.push_back(x);
             return v;
         },
         {1, 0, 0, 1, 0, 0, 1, 0}},
        {R"("_ToStartWidth": 3, "_ToEndWidth": 0.5)",
         "TrailRendererResize",
         "TrailRenderer",
         [](Object* o) {
             // Start width first, then end width, matching "_ToStartWidth" and "_ToEndWidth". With
             // 3 and 0.5 a mix-up of the two ends would show.
             return Values{As<TrailRenderer>(o).StartWidth(), As<TrailRenderer>(o).EndWidth()};
         },
         {3, 0.5f}},
        {R"("_EndValue": 4)",
         "TrailRendererTime",
         "TrailRenderer",
         [](Object* o) { return Values{As<TrailRenderer>(o).GetTime()}; },
         {4}},
        // Rect transform.
        {R"("_EndValue": {"x": 0.5, "y": 1})",
         "RectTransformAnchorMax",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchorMax()); },
         {0.5f, 1},
         R"("_EndValue": {"x": 1.5, "y": 2.5})"},
        {R"("_EndValue": {"x": 0.25, "y": 0})",
         "RectTransformAnchorMin",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchorMin()); },
         {0.25f, 0},
         R"("_EndValue": {"x": 1.5, "y": 2.5})"},
        {R"("_EndValue": {"x": 10, "y": -20})",
         "RectTransformAnchorPos",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchoredPosition()); },
         {10, -20},
         R"("_EndValue": {"x": 10.5, "y": 3.5})"},
        {R"("_EndXValue": 15)",
         "RectTransformAnchorPosX",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchoredPosition()); },
         {15, 0},
         R"("_EndXValue": 15.5)"},
        {R"("_EndYValue": 25)",
         "RectTransformAnchorPosY",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchoredPosition()); },
         {0, 25},
         R"("_EndYValue": 2.5)"},
        {R"("_EndValue": {"x": 30, "y": 5}, "_JumpPower": 10, "_NumJumps": 2)",
         "RectTransformJumpAnchorPos",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchoredPosition()); },
         {30, 5},
         R"("_EndValue": {"x": 3.5, "y": 0.5}, "_JumpPower": 2.5)"},
        {R"("_EndValue": {"x": 0, "y": 1})",
         "RectTransformPivot",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->Pivot()); },
         {0, 1}},
        {R"("_EndValue": 1)",
         "RectTransformPivotX",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->Pivot()); },
         {1, 0.5f}},
        {R"("_EndValue": 0)",
         "RectTransformPivotY",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->Pivot()); },
         {0.5f, 0}},
        {R"("_Punch": {"x": 10, "y": 5})",
         "RectTransformPunchAnchorPos",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchoredPosition()); },
         {0, 0},
         R"("_Punch": {"x": 10.5, "y": 5.5})"},
        {R"("_Strength": 10)",
         "RectTransformShakeAnchorPos",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->AnchoredPosition()); },
         {0, 0},
         R"("_Strength": 10.5)"},
        {R"("_EndValue": {"x": 50, "y": 60})",
         "RectTransformSizeDelta",
         "RectTransform",
         [rt](Object* o) { return Of(rt(o)->SizeDelta()); },
         {50, 60},
         R"("_EndValue": {"x": 5.5, "y": 6.5})"},
        // Rigid bodies.
        {R"("_EndValue": {"x": 3, "y": 1}, "_JumpPower": 2)",
         "Rigidbody2DJump",
         "Rigidbody2D",
         [](Object* o) { return Of(As<Rigidbody2D>(o).Position()); },
         {3, 1},
         R"("_EndValue": {"x": 3.5, "y": 1.5}, "_JumpPower": 2.5)"},
        {R"("_EndValue": {"x": 3, "y": 4})",
         "Rigidbody2DMove",
         "Rigidbody2D",
         [](Object* o) { return Of(As<Rigidbody2D>(o).Position()); },
         {3, 4},
         R"("_EndValue": {"x": 3.5, "y": 4.5})"},
        {R"("_EndValue": 5)",
         "Rigidbody2DMoveX",
         "Rigidbody2D",
         [](Object* o) { return Of(As<Rigidbody2D>(o).Position()); },
         {5, 0},
         R"("_EndValue": 5.5)"},
        {R"("_EndValue": 6)",
         "Rigidbody2DMoveY",
         "Rigidbody2D",
         [](Object* o) { return Of(As<Rigidbody2D>(o).Position()); },
         {0, 6},
         R"("_EndValue": 6.5)"},
        {R"("_EndValue": 90)",
         "Rigidbody2DRotate",
         "Rigidbody2D",
         [](Object* o) { return Values{As<Rigidbody2D>(o).Rotation()}; },
         {90}},
        {R"("_EndValue": {"x": 1, "y": 2, "z": 3}, "_JumpPower": 2, "_NumJumps": 3)",
         "RigidbodyJump",
         "Rigidbody",
         [](Object* o) { return Of(As<Rigidbody>(o).Position()); },
         {1, 2, 3},
         R"("_EndValue": {"x": 1.5, "y": 2.5, "z": 3.5})"},
        {R"("_EndValue": {"x": 0, "y": 0, "z": -5}, "_AxisConstraint": "Y")",
         "RigidbodyLookAt",
         "Rigidbody",
         [](Object* o) { return Of(As<Rigidbody>(o).Rotation()); },
         {0, 180, 0}},
        {R"("_EndValue": {"x": 1, "y": 2, "z": 3})",
         "RigidbodyMove",
         "Rigidbody",
         [](Object* o) { return Of(As<Rigidbody>(o).Position()); },
         {1, 2, 3},
         R"("_EndValue": {"x": 1.5, "y": 2.5, "z": 3.5})"},
        {R"("_EndValue": 1)",
         "RigidbodyMoveX",
         "Rigidbody",
         [](Object* o) { return Of(As<Rigidbody>(o).Position()); },
         {1, 0, 0},
         R"("_EndValue": 1.5)"},
        {R"("_EndValue": 2)",
         "RigidbodyMoveY",
         "Rigidbody",
         [](Object* o) { return Of(As<Rigidbody>(o).Position()); },
         {0, 2, 0},
         R"("_EndValue": 2.5)"},
        {R"("_EndValue": 3)",
         "RigidbodyMoveZ",
         "Rigidbody",
         [](Object* o) { return Of(As<Rigidbody>(o).Position()); },
         {0, 0, 3},
         R"("_EndValue": 3.5)"},
        {R"("_EndValue": {"x": 0, "y": 90, "z": 0})",
         "RigidbodyRotate",
         "Rigidbody",
         [](Object* o) { return Of(As<Rigidbody>(o).Rotation()); },
         {0, 90, 0}},
        // Scroll rect and slider.
        {R"("_EndValue": 1)",
         "ScrollRectHorizontalNormalizedPos",
         "ScrollRect",
         [](Object* o) { return Of(As<ScrollRect>(o).NormalizedPosition()); },
         {1, 0},
         R"("_EndValue": 0.6)"},
        {R"("_EndValue": {"x": 1, "y": 0.5})",
         "ScrollRectNormalizedPos",
         "ScrollRect",
         [](Object* o) { return Of(As<ScrollRect>(o).NormalizedPosition()); },
         {1, 0.5f},
         R"("_EndValue": {"x": 0.6, "y": 0.4})"},
        {R"("_EndValue": 0.25)",
         "ScrollRectVerticalNormalizedPos",
         "ScrollRect",
         [](Object* o) { return Of(As<ScrollRect>(o).NormalizedPosition()); },
         {0, 0.25f},
         R"("_EndValue": 0.6)"},
        {R"("_EndValue": 7)",
         "SliderValue",
         "Slider",
         [](Object* o) { return Values{As<Slider>(o).Value()}; },
         {7},
         R"("_EndValue": 7.5)"},
        // Sprite renderer.
        {R"("_EndColor": {"r": 0, "g": 0, "b": 0, "a": 1})",
         "SpriteRendererBlendableColor",
         "SpriteRenderer",
         [](Object* o) { return Of(As<SpriteRenderer>(o).GetColor()); },
         {0, 0, 0, 1}},
        {R"("_EndColor": {"r": 0.5, "g": 0.5, "b": 0, "a": 1})",
         "SpriteRendererColor",
         "SpriteRenderer",
         [](Object* o) { return Of(As<SpriteRenderer>(o).GetColor()); },
         {0.5f, 0.5f, 0, 1}},
        {R"("_EndValue": 0.5)",
         "SpriteRendererFade",
         "SpriteRenderer",
         [](Object* o) { return Of(As<SpriteRenderer>(o).GetColor()); },
         {1, 1, 1, 0.5f}},
        {R"("_Gradient": {"colorKeys": [{"color": {"r": 1, "g": 1, "b": 1, "a": 1}, "time": 0},
                                        {"color": {"r": 0, "g": 1, "b": 0, "a": 1}, "time": 1}]})",
         "SpriteRendererGradientColor",
         "SpriteRenderer",
         [](Object* o) { return Of(As<SpriteRenderer>(o).GetColor()); },
         {0, 1, 0, 1}},
        // Plain text.
        {R"("_EndColor": {"r": 0, "g": 0, "b": 0, "a": 1})",
         "TextBlendableColor",
         "Text",
         [](Object* o) { return Of(As<Text>(o).GetColor()); },
         {0, 0, 0, 1}},
        {R"("_EndColor": {"r": 1, "g": 0, "b": 0, "a": 0.5})",
         "TextColor",
         "Text",
         [](Object* o) { return Of(As<Text>(o).GetColor()); },
         {1, 0, 0, 0.5f}},
        {R"("_EndValue": 0.25)",
         "TextFade",
         "Text",
         [](Object* o) { return Of(As<Text>(o).GetColor()); },
         {1, 1, 1, 0.25f}},
        {R"("_EndText": "Hello", "_ScrambleMode": "Uppercase")",
         "TextText",
         "Text",
         [](Object* o) { return Values{As<Text>(o).GetText() == "Hello" ? 1.0f : 0.0f}; },
         {1}},
        // Rich-text label.
        {R"("_EndColor": {"r": 0, "g": 1, "b": 0, "a": 1})",
         "RichTextColor",
         "RichText",
         [](Object* o) { return Of(As<RichTextLabel>(o).GetColor()); },
         {0, 1, 0, 1}},
        {R"("_EndColor": {"r": 0.5, "g": 0.25, "b": 1, "a": 1})",
         "RichTextFaceColor",
         "RichText",
         [](Object* o) { return Of(As<RichTextLabel>(o).FaceColor()); },
         {128, 64, 255, 255}},
        {R"("_EndValue": 0.5)",
         "RichTextFaceFade",
         "RichText",
         [](Object* o) { return Of(As<RichTextLabel>(o).FaceColor()); },
         {255, 255, 255, 128}},
        {R"("_EndValue": 0.5)",
         "RichTextFade",
         "RichText",
         [](Object* o) { return Of(As<RichTextLabel>(o).GetColor()); },
         {1, 1, 1, 0.5f}},
        {R"("_EndValue": 12)",
         "RichTextFontSize",
         "RichText",
         [](Object* o) { return Values{As<RichTextLabel>(o).FontSize()}; },
         {12}},
        {R"("_EndColor": {"r": 1, "g": 1, "b": 0, "a": 1})",
         "RichTextGlowColor",
         "RichText",
         [](Object* o) { return Of(As<RichTextLabel>(o).GlowColor()); },
         {1, 1, 0, 1}},
        {R"("_EndCharacterCount": 4)",
         "RichTextMaxVisibleCharacters",
         "RichText",
         [](Object* o) { return Values{float(As<RichTextLabel>(o).MaxVisibleCharacters())}; },
         {4}},
        // 8 bits a channel: 0.3 of 255 (76.5) is kept as 76, 0.9 (229.5) as 230.
        {R"("_EndColor": {"r": 0.3, "g": 0.6, "b": 0.9, "a": 1})",
         "RichTextOutlineColor",
         "RichText",
         [](Object* o) { return Of(As<RichTextLabel>(o).OutlineColor()); },
         {76, 153, 230, 255}},
        {R"("_EndValue": 3)",
         "RichTextScale",
         "RichText",
         [](Object* o) { return Of(As<RichTextLabel>(o).GetTransform()->LocalScale()); },
         {3, 3, 3}},
        {R"("_EndText": "<b>Hi</b>")",
         "RichTextText",
         "RichText",
         [](Object* o) { return Values{As<RichTextLabel>(o).GetText() == "<b>Hi</b>" ? 1.0f : 0.0f}; },
         {1}},
        // Transform moves.
        {R"("_EndValue": {"x": 1, "y": 0, "z": 2}, "_JumpPower": 3)",
         "TransformJump",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Position()); },
         {1, 0, 2},
         R"("_EndValue": {"x": 1.5}, "_JumpPower": 3.5)"},
        {R"("_EndValue": {"x": 2, "y": 0, "z": 1}, "_JumpPower": 1)",
         "TransformLocalJump",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {2, 0, 1},
         R"("_EndValue": {"y": 2.5})"},
        {R"("_EndValue": {"x": 1, "y": 2, "z": 3})",
         "TransformLocalMove",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {1, 2, 3},
         R"("_EndValue": {"x": 1.5, "z": 2.5})"},
        {R"("_EndValue": 4)",
         "TransformLocalMoveX",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {4, 0, 0},
         R"("_EndValue": 4.5)"},
        {R"("_EndValue": 5)",
         "TransformLocalMoveY",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {0, 5, 0},
         R"("_EndValue": 5.5)"},
        {R"("_EndValue": 6)",
         "TransformLocalMoveZ",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {0, 0, 6},
         R"("_EndValue": 6.5)"},
        {R"("_EndValue": {"x": -1, "y": 2, "z": 0})",
         "TransformMove",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Position()); },
         {-1, 2, 0},
         R"("_EndValue": {"x": -1.5})"},
        {R"("_EndValue": 7)",
         "TransformMoveX",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Position()); },
         {7, 0, 0},
         R"("_EndValue": 7.5)"},
        {R"("_EndValue": 8)",
         "TransformMoveY",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Position()); },
         {0, 8, 0},
         R"("_EndValue": 8.5)"},
        {R"("_EndValue": 9)",
         "TransformMoveZ",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Position()); },
         {0, 0, 9},
         R"("_EndValue": 9.5)"},
        // Transform blendables.
        {R"("_EndValue": {"x": 1, "y": 1, "z": 0})",
         "TransformBlendableLocalMoveBy",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {1, 1, 0},
         R"("_EndValue": {"x": 1.5})"},
        {R"("_ByValue": {"x": 0, "y": 45, "z": 0})",
         "TransformBlendableLocalRotateBy",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalRotation()); },
         {0, 45, 0}},
        {R"("_EndValue": {"x": 0, "y": 0, "z": 2})",
         "TransformBlendableMoveBy",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Position()); },
         {0, 0, 2},
         R"("_EndValue": {"z": 2.5})"},
        {R"("_ByValue": {"x": 0, "y": 0, "z": 30})",
         "TransformBlendableRotateBy",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Rotation()); },
         {0, 0, 30}},
        {R"("_EndValue": {"x": 1, "y": 0, "z": 0})",
         "TransformBlendableScaleBy",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {1, 0, 0},
         R"("_EndValue": {"x": 1.5})"},
        {R"("_EndValue": {"x": 1, "y": 1, "z": 1})",
         "TransformLocalPath",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalScale()); },
         {2, 2, 2}},
        {R"("_EndValue": {"x": 0, "y": 3, "z": 0})",
         "TransformPath",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {0, 3, 0},
         R"("_EndValue": {"y": 3.5})"},
        // Transform turns.
        {R"("_EndValue": {"x": 0, "y": 0.7071068, "z": 0, "w": 0.7071068})",
         "TransformLocalRotateQuaternion",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalRotation()); },
         {0, 90, 0}},
        {R"("_EndValue": {"x": 30, "y": 0, "z": 0})",
         "TransformLocalRotate",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalRotation()); },
         {30, 0, 0}},
        {R"("_Towards": {"x": 5, "y": 0, "z": 0})",
         "TransformLookAt",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Rotation()); },
         {0, 90, 0}},
        {R"("_EndValue": {"x": 0, "y": 0, "z": 0.7071068, "w": 0.7071068})",
         "TransformRotateQuaternion",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Rotation()); },
         {0, 0, 90}},
        {R"("_EndValue": {"x": 0, "y": 60, "z": 0}, "_RotateMode": "FastBeyond360")",
         "TransformRotate",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->Rotation()); },
         {0, 60, 0}},
        // Transform scale.
        {R"("_EndValue": {"x": 2, "y": 3, "z": 4})",
         "TransformScale",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalScale()); },
         {2, 3, 4}},
        {R"("_EndValue": 2)",
         "TransformScaleX",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalScale()); },
         {2, 1, 1}},
        {R"("_EndValue": 3)",
         "TransformScaleY",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalScale()); },
         {1, 3, 1}},
        {R"("_EndValue": 4)",
         "TransformScaleZ",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalScale()); },
         {1, 1, 4}},
        // Transform punches and shakes: back on the start.
        {R"("_Punch": {"x": 1, "y": 0, "z": 0})",
         "TransformPunchPosition",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {0, 0, 0},
         R"("_Punch": {"x": 1.5})"},
        {R"("_Punch": {"x": 0, "y": 30, "z": 0})",
         "TransformPunchRotation",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalRotation()); },
         {0, 0, 0}},
        {R"("_Punch": {"x": 1, "y": 1, "z": 1})",
         "TransformPunchScale",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalScale()); },
         {1, 1, 1}},
        {R"("_Strength": 1)",
         "TransformShakePosition",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalPosition()); },
         {0, 0, 0},
         R"("_Strength": 1.5)"},
        {R"("_Strength": 20)",
         "TransformShakeRotation",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalRotation()); },
         {0, 0, 0}},
        {R"("_Strength": 0.5)",
         "TransformShakeScale",
         "Transform",
         [tf](Object* o) { return Of(tf(o)->LocalScale()); },
         {1, 1, 1}},
    };
}

// Joins the text of one action from its parts without escaping or checking them. The type
// CameraAspect with the fields "_EndValue": 2 becomes {"$type": "CameraAspectTweenAction",
// "_Duration": 0.1, "_EndValue": 2}. The snapping entry, when asked for, goes between the duration
// and the row's own fields.
std::string Json(const char* type, const char* fields, bool snapping = false) {
    std::string json = R"({"$type": ")";
    json += type;
    // The string opened after "$type" is still open at this point; this piece finishes the type
    // name and closes the quote. The duration is the same for all rows and has to fit the number
    // of frames that the tests run.
    json += R"(TweenAction", "_Duration": 0.1)";
    if (snapping) json += R"(, "_Snapping": true)";
    // Null or empty fields add nothing, not even the comma, which would otherwise stand before the
    // closing brace and make the JSON invalid. The null check comes first because the second one
    // reads the first character.
    if (fields && *fields) {
        json += ", ";
        json += fields;
    }
    return json + "}";
}

// Adds nothing to TweenViewTest; it gives these tests a suite name of their own.
class ObjectActionTableTest : public TweenViewTest {};

// Takes each row through its whole life: parse the action, start the tween on a new target, let
// the time pass, then read the target. An expectation that fails lets the remaining rows run,
// while a failed ASSERT ends the test at that row.
TEST_F(ObjectActionTableTest, EveryActionReachesItsEndValueAfterItsDuration) {
    const std::vector<Case> cases = Cases();
    // Notices a row that was lost or added. The loop alone could not, since it checks only the
    // rows it is given.
    EXPECT_EQ(cases.size(), 110u); // every action kind once
    for (const Case& c : cases) {
        // All rows share the lines below, so a failure would not tell which action it belongs to.
        // The trace adds the type's name to each message for the rest of this pass.
        SCOPED_TRACE(c.type);
        engine::Object* target = Make(c.kind);
        platform::tween::Tween tween;
        // ASSERT and not EXPECT, because without a tween the checks that follow would say nothing
        // about the action.
        ASSERT_TRUE(ReadAction(Json(c.type, c.fields))->TryGetTween(target, tween));
        // Six frames have to cover the 0.1 s that Json() writes. A longer duration there needs
        // more frames here, or the values are read halfway.
        Frames(6);
        // Makes sure that the value read next is a final one. It matters most for punches and
        // shakes, whose expected value equals the starting one: there the numbers alone would also
        // fit a tween that had not moved anything yet.
        EXPECT_FALSE(tween.IsActive());
        const Values got = c.read(target);
        // The loop below indexes both lists with the length of one, so unequal lengths must stop
        // the test before it.
        ASSERT_EQ(got.size(), c.expected.size());
        // Compares component by component. std::remainder measures from the nearest multiple of
        // 360, so its result lies between -180 and 180: a difference of 359.995 gives -0.005,
        // which counts as close to a whole turn, where a plain modulo would leave 359.995.
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Euler angles may come back a whole turn apart.
            const float turn = std::remainder(got[i] - c.expected[i], 360.0f);
            // True when the component is off by a whole turn or several. Reading -90 where 270 is
            // expected differs by -360, the remainder is 0, and the component is accepted. The
            // first condition keeps small errors out of this exception: a difference of 0.005 also
            // has a remainder under 0.01, but it is not above 1, so it still faces the stricter
            // check below.
            const bool angle = std::abs(got[i] - c.expected[i]) > 1.0f && std::abs(turn) < 1e-2f;
            if (!angle) {
                // The tolerance is absolute and the same for all rows. Colours of 8 bits a channel
                // arrive as whole numbers, so they have to match exactly: 77 instead of 76 fails.
                EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << "component " << i;
            }
        }
    }
}

// Looks at the target after every frame and not just at the end, because rounding only the final
// value would still show fractions on the way. What is asked is that the numbers are whole, not
// which ones they are, so the row's expected list is not used here.
TEST_F(ObjectActionTableTest, SnappingGivesWholeNumbersAtEveryStep) {
    int snapping = 0;
    for (const Case& c : Cases()) {
        // Leaves before the counter goes up, so only rows with snapping fields are counted.
        if (c.snapFields == nullptr) continue;
        SCOPED_TRACE(c.type);
        // The count is checked after the loop. Without it, a row that lost its snapFields would be
        // skipped in silence and the test would still pass.
        ++snapping;
        engine::Object* target = Make(c.kind);
        platform::tween::Tween tween;
        // The snapFields replace the row's fields and do not add to them, so whatever they leave
        // out is missing from the action. TransformMove, for one, sends just an x of -1.5 here,
        // with y and z unwritten.
        ASSERT_TRUE(ReadAction(Json(c.type, c.snapFields, true))->TryGetTween(target, tween));
        // Six single frames span the same time as the one call in the end-value test, so the last
        // pass sees the finished value.
        for (int frame = 0; frame < 6; ++frame) {
            Frames(1);
            // Exact equality is right here, since rounding a whole number returns the same float.
            // A reading of 2.4 rounds to 2 and fails; for an end of 2.5 both 2 and 3 pass.
            // Components that the action leaves alone are read as well and pass because they start
            // out whole, like the y of 0 in RectTransformAnchorPosX.
            for (float x : c.read(target)) EXPECT_EQ(x, std::round(x)) << "frame " << frame;
        }
    }
    EXPECT_EQ(snapping, 41); // every action with _Snapping
}

// Offers each action two targets it must refuse, a component of another kind and the object that
// carries the right component. No frames are run, as no tween should exist. IsValidFor has to give
// the same verdict as TryGetTween for the wrong component.
TEST_F(ObjectActionTableTest, ATargetOfTheWrongKindGivesFalseAndNoTween) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.type);
        // One action serves all the calls below, so this also shows that a refusal does not keep
        // it from accepting the right target afterwards.
        const auto action = ReadAction(Json(c.type, c.fields));
        engine::Object* right = Make(c.kind);
        // A Light is wrong for every row except those that run on a Light, which get an
        // AudioSource. The kind is turned into a std::string because == on two C strings would
        // compare their addresses and not their text.
        engine::Object* wrong = std::string(c.kind) == "Light" ? Make("AudioSource") : Make("Light");
        platform::tween::Tween tween;
        EXPECT_FALSE(action->TryGetTween(wrong, tween));
        // The object holds the component the action needs, and still the answer must be false: an
        // action takes the component itself and does not search the object for it. The cast relies
        // on Make() returning components, transforms included, as only these lead back to their
        // object.
        EXPECT_FALSE(action->TryGetTween(dynamic_cast<engine::Component*>(right)->GetSceneObject(), tween));
        // Both refused calls were given the same variable, so one check after them covers the two.
        EXPECT_FALSE(tween.IsActive());
        // The counterpart to the refusals: it shows that they are due to the target, and not to an
        // action that turns down everything.
        EXPECT_TRUE(action->IsValidFor(right));
        EXPECT_FALSE(action->IsValidFor(wrong));
    }
    // Looks beyond the tween variable: a tween that was started but not handed back would leave
    // that variable inactive and still be counted here. The check stands after the loop and so
    // covers all rows at once.
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
