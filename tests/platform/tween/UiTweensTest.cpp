/*
 * Runs the tweens of graphics, rich text, sliders, scroll rects and layout elements on real
 * components and reads the properties back. A table of families pairs a function that starts a
 * tween with the readings expected half way and at the end; one test plays each family to its end,
 * another destroys the object half way. Frames moves the clock: 25 frames make 0.5 s, so one frame
 * is 0.02 s and 50 frames finish a 1 s tween. The remaining tests cover a scroll rect destroyed
 * without its content, a slider's limits and event, and null targets.
 */
#include "TweenTest.h"

#include "platform/tween/GraphicTweens.h"
#include "platform/tween/LayoutElementTweens.h"
#include "platform/tween/RichTextTweens.h"
#include "platform/tween/ScrollRectTweens.h"
#include "platform/tween/SliderTweens.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiTestSupport.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Color32;
using engine::SceneObject;
using engine::test::NewScrollRect;

// Creates the object together with its RectTransform and adds T afterwards, so the UI component
// finds its rect in place. The result is a bare pointer that holds only until the component or its
// object is destroyed.
template <class T>
T* NewOn(const char* name) {
    return SceneObject::CreateWith<engine::RectTransform>(name)->AddComponent<T>();
}

// One family of property tweens: `start` makes the object and its 1 s Linear tween and returns the
// object (its component) and a reading of the tweened property.
struct Started {
    // The component the tween is registered under: Tweens::IsTweening is asked about it, and the
    // destroy test reaches the scene object through it.
    engine::Component* target;
    // Folds the property into one number. The lambdas capture bare component pointers, so this
    // must not be called once the object is destroyed.
    std::function<float()> read;
};
struct Family {
    const char* name;
    // Called by the test and not while the table is built, so a family's object and tween exist
    // only from its own turn on and Tweens::ActiveCount speaks for that family alone.
    std::function<Started()> start;
    float half; // the reading at 0.5 s
    float end;
};

// With a Linear ease the value at half time is the mean of start and end, and the `half` numbers
// are worked out that way. A reading that covers two values adds them, with a weight or a flag
// where a plain sum could hide a mix-up.
std::vector<Family> Families() {
    return {
        {"graphic colour of an image",
         [] {
             auto* image = NewOn<engine::Image>("image");
             // The numbers rest on an image that starts with green and alpha at 1: green goes from
             // 1 to 0.5 and is 0.75 half way, alpha goes from 1 to 0 and is 0.5, so the sum is
             // 1.25 and then 0.5.
             GraphicTweens::Color(image, Color{0.0f, 0.5f, 1.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
             return Started{image, [image] { return image->GetColor().g + image->GetColor().a; }};
         },
         0.75f + 0.5f, 0.5f},
        {"graphic fade of a text, its colour kept",
         [] {
             auto* text = NewOn<engine::Text>("text");
             text->SetColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
             GraphicTweens::Fade(text, 0.0f, 1.0f).SetEase(Ease::Linear);
             // The 10 is a flag for an untouched blue channel: half way the reading is 0.5 + 10 =
             // 10.5, while a fade that also wrote blue would read 0.5.
             return Started{text, [text] { return text->GetColor().a + (text->GetColor().b == 0.6f ? 10.0f : 0.0f); }};
         },
         10.5f, 10.0f},
        {"image fill",
         [] {
             auto* image = NewOn<engine::Image>("bar");
             GraphicTweens::FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
             return Started{image, [image] { return image->FillAmount(); }};
         },
         0.5f, 0.0f},
        {"rich-text face colour, 8 bits a channel",
         [] {
             auto* label = NewOn<engine::RichTextLabel>("label");
             label->SetFaceColor(Color32{0, 0, 0, 255});
             // Red ends at 0.8 * 255 = 204 and is 102 half way. Both are whole numbers, so storing
             // the channel in a byte does not disturb the narrow tolerance.
             RichTextTweens::FaceColor(label, Color{0.8f, 0.4f, 0.4f, 1.0f}, 1.0f).SetEase(Ease::Linear);
             return Started{label, [label] { return static_cast<float>(label->FaceColor().r); }};
         },
         102.0f, 204.0f},
        {"rich-text outline colour",
         [] {
             auto* label = NewOn<engine::RichTextLabel>("label");
             // Alpha is the channel read: it falls from 255 to 0.2 * 255 = 51 and passes (255 +
             // 51) / 2 = 153.
             RichTextTweens::OutlineColor(label, Color{0.4f, 0.0f, 0.0f, 0.2f}, 1.0f).SetEase(Ease::Linear);
             return Started{label, [label] { return static_cast<float>(label->OutlineColor().a); }};
         },
         153.0f, 51.0f},
        {"rich-text glow colour",
         [] {
             auto* label = NewOn<engine::RichTextLabel>("label");
             RichTextTweens::GlowColor(label, Color{1.0f, 1.0f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
             // Glow is read as a float channel, unlike the face and outline bytes, so the half way
             // value can be 0.5 itself.
             return Started{label, [label] { return label->GlowColor().g; }};
         },
         0.5f, 1.0f},
        {"rich-text face fade, its colour kept",
         [] {
             auto* label = NewOn<engine::RichTextLabel>("label");
             label->SetFaceColor(Color32{10, 20, 30, 255});
             RichTextTweens::FaceFade(label, 0.2f, 1.0f).SetEase(Ease::Linear);
             return Started{label, [label] {
                                const Color32 c = label->FaceColor();
                                // Any change to red, green or blue turns the reading into -1,
                                // which no alpha can give; otherwise alpha runs 255, 153, 51.
                                return c.r == 10 && c.g == 20 && c.b == 30 ? static_cast<float>(c.a) : -1.0f;
                            }};
         },
         153.0f, 51.0f},
        {"slider value",
         [] {
             auto* slider = NewOn<engine::Slider>("slider");
             // Comes before the tween because the slider holds its value at the maximum; the
             // target of 10 has to lie inside the range to be reached.
             slider->SetMaxValue(10.0f);
             SliderTweens::Value(slider, 10.0f, 1.0f).SetEase(Ease::Linear);
             return Started{slider, [slider] { return slider->Value(); }};
         },
         5.0f, 10.0f},
        {"scroll position, both axes",
         [] {
             engine::ScrollRect* scroll = NewScrollRect();
             // The axes get different targets, so swapping or dropping one shows while they move:
             // x is at 0.5 and y at 0.25 half way, then 1 and 0.5 at the end.
             ScrollRectTweens::NormalizedPos(scroll, {1.0f, 0.5f}, 1.0f).SetEase(Ease::Linear);
             return Started{scroll,
                            [scroll] { return scroll->NormalizedPosition().x + scroll->NormalizedPosition().y; }};
         },
         0.5f + 0.25f, 1.5f},
        {"horizontal scroll position",
         [] {
             engine::ScrollRect* scroll = NewScrollRect();
             ScrollRectTweens::HorizontalNormalizedPos(scroll, 1.0f, 1.0f).SetEase(Ease::Linear);
             return Started{scroll, [scroll] { return scroll->HorizontalNormalizedPosition(); }};
         },
         0.5f, 1.0f},
        {"vertical scroll position",
         [] {
             engine::ScrollRect* scroll = NewScrollRect();
             ScrollRectTweens::VerticalNormalizedPos(scroll, 1.0f, 1.0f).SetEase(Ease::Linear);
             return Started{scroll, [scroll] { return scroll->VerticalNormalizedPosition(); }};
         },
         0.5f, 1.0f},
        {"layout element preferred size",
         [] {
             auto* element = NewOn<engine::LayoutElement>("element");
             element->SetPreferredWidth(100.0f);
             element->SetPreferredHeight(50.0f);
             // Width goes from 100 to 200 and height from 50 to 150, so half way the sum is 150 +
             // 100 = 250 and at the end 350.
             LayoutElementTweens::PreferredSize(element, {200.0f, 150.0f}, 1.0f).SetEase(Ease::Linear);
             return Started{element, [element] { return element->PreferredWidth() + element->PreferredHeight(); }};
         },
         250.0f, 350.0f},
        {"layout element minimum size, from not set",
         [] {
             auto* element = NewOn<engine::LayoutElement>("element");
             LayoutElementTweens::MinSize(element, {99.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
             // A size that is not set counts as -1 and the tween starts from there: width is (-1 +
             // 99) / 2 = 49 half way and height -0.5, which gives 49 * 10 - 0.5 = 489.5. The
             // factor 10 keeps the two axes apart in the sum.
             return Started{element, [element] { return element->MinWidth() * 10.0f + element->MinHeight(); }};
         },
         490.0f - 0.5f, 990.0f},
        {"layout element flexible size",
         [] {
             auto* element = NewOn<engine::LayoutElement>("element");
             element->SetFlexibleWidth(0.0f);
             element->SetFlexibleHeight(2.0f);
             LayoutElementTweens::FlexibleSize(element, {1.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
             // The axes move in opposite directions: width 0 to 1 and height 2 to 0, so half way
             // 0.5 * 10 + 1 = 6 and at the end 10 + 0.
             return Started{element,
                            [element] { return element->FlexibleWidth() * 10.0f + element->FlexibleHeight(); }};
         },
         6.0f, 10.0f},
    };
}

TEST_F(TweenTest, UiPropertyTweensAreMidWayAtHalfTheirDurationAndEndOnTheirValue) {
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        const Started started = family.start();
        // Asked before a frame has run, so the tween has to be registered under the component as
        // soon as it is created.
        EXPECT_TRUE(Tweens::IsTweening(started.target));
        Frames(25);
        EXPECT_NEAR(started.read(), family.half, 1e-4);
        Frames(25);
        EXPECT_NEAR(started.read(), family.end, 1e-4);
        // Shows that the tween has left the active list on its last frame, and gives the next
        // family a count that starts from zero.
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, DestroyingTheObjectOfAUiPropertyTweenStopsIt) {
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        const Started started = family.start();
        Frames(25);
        // Destroys the whole object half way, so the component and its properties go with it. From
        // here on neither target nor read may be used.
        engine::Object::DestroyImmediate(started.target->GetSceneObject());
        Frames(1);
        EXPECT_EQ(Tweens::ActiveCount(), 0u); // killed before its setter touches the freed object
    }
}

TEST_F(TweenTest, AScrollTweenWhoseScrollRectIsDestroyedLeavesTheContentWhereItIs) {
    engine::ScrollRect* scroll = NewScrollRect();
    engine::Transform* content = scroll->Content();
    ScrollRectTweens::VerticalNormalizedPos(scroll, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(25);
    const engine::Vector3 there = content->LocalPosition();
    // Destroys the ScrollRect component alone. The content lives on another object and survives,
    // so its position can still be compared with the copy taken before.
    engine::Object::DestroyImmediate(scroll);
    Frames(10);
    EXPECT_EQ(content->LocalPosition(), there);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ASliderTweenGoesThroughTheSlidersRangeAndEvent) {
    auto* slider = NewOn<engine::Slider>("slider");
    slider->SetMinValue(2.0f);
    slider->SetMaxValue(4.0f);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    // Added after the range is set, so the value changes that setting up the slider may cause are
    // not recorded.
    slider->OnValueChanged().AddListener(
        engine::PersistentEventOf<float>::Listener::FromLambda([&seen](float v) { seen.push_back(v); }));
    SliderTweens::Value(slider, 10.0f, 1.0f).SetEase(Ease::Linear);
    // Fifty frames write to the slider but the list holds just two entries: the event comes when
    // the rounded and limited value changes, not on each write. The target of 10 lies above the
    // maximum of 4, so 4 is the last value heard.
    Frames(50);
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 4.0f})); // whole numbers, held at the maximum
}

// The exception must come from the call itself: no frame is run here, so a null target may not
// wait for the first update to be noticed.
TEST_F(TweenTest, UiPropertyTweensNeedTheirObject) {
    EXPECT_THROW(GraphicTweens::Color(nullptr, Color::Red(), 1.0f), std::invalid_argument);
    EXPECT_THROW(GraphicTweens::FillAmount(nullptr, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(RichTextTweens::FaceFade(nullptr, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(SliderTweens::Value(nullptr, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(ScrollRectTweens::NormalizedPos(nullptr, {}, 1.0f), std::invalid_argument);
    EXPECT_THROW(LayoutElementTweens::MinSize(nullptr, {}, 1.0f), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
