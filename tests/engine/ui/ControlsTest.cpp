/*
 * Checks the values and change events of slider, toggle, input field, scroll view and image fill.
 * Most tests attach a listener that collects what the control reports, drive the control through
 * setters or simulated presses, and compare both the final value and the list heard. The common
 * rule is that a real change notifies once, while a repeated value or a WithoutNotify setter stays
 * silent. Numbers outside a range are clamped, but NaN throws and leaves the stored value as it
 * was.
 */
#include "engine/ui/Slider.h"

#include "engine/templates/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/ui/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;
using ::testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    template <class T>
    void Watch(PersistentEventOf<T>& event, std::vector<T>& heard) {
        // The listener keeps a reference to the caller's vector, so that vector must outlive the
        // last time the event can fire.
        event.AddListener(PersistentEventOf<T>::Listener::FromLambda([&heard](T value) { heard.push_back(value); }));
    }
};

TEST_F(ControlsTest, AWholeNumberSliderRoundsAndNotifiesOnlyRealChanges) {
    auto* slider = NewUiObject("Slider")->AddComponent<Slider>();
    std::vector<float> heard;
    Watch(slider->OnValueChanged(), heard);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    slider->SetValue(4);
    slider->SetValue(4.2f);
    // 3.6 rounds to 4 and is reported. Then 4 repeats it and 4.2 rounds back to 4, so neither is
    // heard: the comparison is made after rounding, not on the number passed in.
    EXPECT_THAT(heard, ElementsAre(4.0f));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);

    // Halves go to the even neighbour; values outside the range are kept in it.
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    // A range that moves past the value moves it, and says so.
    heard.clear();
    // The value is 0 at this point, below the new minimum, so it is pulled up to 5 and listeners
    // hear it although nobody called SetValue.
    slider->SetMinValue(5);
    EXPECT_THAT(heard, ElementsAre(5.0f));
    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 8); // 7.5 rounds to even
    slider->SetValueWithoutNotify(6);
    EXPECT_THAT(heard, ElementsAre(5.0f, 8.0f));
    EXPECT_FLOAT_EQ(slider->Value(), 6);

    EXPECT_THROW(slider->SetValue(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    // An empty range reads 0.
    slider->SetMaxValue(5);
    // Minimum and maximum are both 5, so the usual division by the range would be 0 / 0 and give
    // NaN.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(ControlsTest, AToggleFlipsOnAClickAndItsQuietSetterNotifiesNothing) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* box = NewImage("Box", canvas->GetSceneObject(), {0, 0, 100, 100})->GetSceneObject();
    auto* toggle = box->AddComponent<Toggle>();
    std::vector<bool> heard;
    Watch(toggle->OnValueChanged(), heard);

    // A new toggle starts on, so the first press turns it off, and that is the only change heard.
    // The SetIsOn call repeats the value and the next setter is the quiet one.
    PressAtCentre(driver, *box);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    // The group sits on the canvas, above the toggle, and still blocks the press, so the toggle
    // has to ask its parents and not just its own setting.
    canvas->GetSceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    PressAtCentre(driver, *box);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(ControlsTest, ACopyOfAToggleKeepsItsControlSettings) {
    Canvas* canvas = NewCanvas("Canvas");
    Image* box = NewImage("Box", canvas->GetSceneObject(), {0, 0, 100, 100});
    auto* toggle = box->GetSceneObject()->AddComponent<Toggle>();
    toggle->SetInteractable(false);
    toggle->SetIsOnWithoutNotify(true);
    auto* copy = Instantiate(box->GetSceneObject())->GetComponent<Toggle>();
    ASSERT_NE(copy, nullptr);
    // A new toggle accepts presses, as the click test shows, so a false value here can only have
    // been copied from the original.
    EXPECT_FALSE(copy->Interactable());
    EXPECT_TRUE(copy->IsOn());
}

TEST_F(ControlsTest, AnInputFieldNotifiesTypedTextOnlyWhenItChanges) {
    auto* field = SceneObject::Create("Field")->AddComponent<InputField>();
    std::vector<std::string> heard;
    Watch(field->OnValueChanged(), heard);
    field->SetText("ab");
    field->SetText("ab");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(field->Text(), "quiet");
    field->SetText("");
    // The second "ab" changes nothing and is not reported. The quiet text does replace the value,
    // yet never reaches the listener.
    EXPECT_THAT(heard, ElementsAre("ab", ""));
}

TEST_F(ControlsTest, TheScrollPositionMovesTheContentWithinTheViewport) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* view = Place(NewUiObject("View", canvas->GetSceneObject()), {100, 100, 400, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content starts at an arbitrary offset, so the checks below pass only if the scroll view
    // really moves it. The viewport spans 100 to 500 across and 100 to 400 up.
    RectTransform* content = RectOf(Place(NewUiObject("Content", view), {37, -50, 1000, 900}));
    scroll->SetContent(content);
    auto worldMin = [content] { return content->GetWorldCorners()[0]; };
    auto worldMax = [content] { return content->GetWorldCorners()[2]; };

    scroll->SetNormalizedPosition({0, 1});
    EXPECT_TRUE(Near(Vector3(worldMin().x, worldMax().y, 0), {100, 400, 0}, 1e-3f)); // top left on top left
    EXPECT_TRUE(Near(static_cast<Vector3>(scroll->NormalizedPosition()), {0, 1, 0}, 1e-5f));

    scroll->SetNormalizedPosition({1, 0});
    EXPECT_TRUE(Near(Vector3(worldMax().x, worldMin().y, 0), {500, 100, 0}, 1e-3f)); // bottom right
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // The content is 1000 wide and the view 400, which leaves 600 to scroll. Half of that puts the
    // left edge 300 to the left of the view's edge at 100, and the vertical position must not move
    // along.
    EXPECT_NEAR(worldMin().x, 100 - 300, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);

    // A scaled content in a scaled viewport is moved in its own parent's units.
    view->GetTransform()->SetLocalScale({2, 2, 1});
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_TRUE(Near(static_cast<Vector3>(scroll->NormalizedPosition()), {0, 1, 0}, 1e-5f));
    EXPECT_THROW(scroll->SetVerticalNormalizedPosition(std::nanf("")), std::invalid_argument);
}

TEST_F(ControlsTest, AnImagesFillAmountStaysWithinZeroAndOne) {
    auto* image = NewUiObject("Image")->AddComponent<Image>();
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    // NaN has no nearest end to clamp to, so it is refused, as is an origin outside the accepted
    // range. The last check shows that neither failed call touched the fill amount.
    EXPECT_THROW(image->SetFillAmount(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(image->SetFillOrigin(4), std::invalid_argument);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
