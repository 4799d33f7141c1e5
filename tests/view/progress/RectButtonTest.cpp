#include "view/progress/RectButton.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/UiTestSupport.h"

#include "base/runtime/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RectButtonTest : public engine::test::EngineTest {
protected:
    RectButtonTest() {
        engine::SceneObject* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject* area = engine::SceneObject::CreateWith<engine::RectTransform>("Area");
        area->GetTransform()->SetParent(canvas->GetTransform(), false);
        auto* rect = static_cast<engine::RectTransform*>(area->GetTransform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({100, 100});
        button = area->AddComponent<RectButton>();
        button->OnClick().AddListener(engine::PersistentEvent::Listener::FromLambda([this] { ++clicks; }));
        engine::test::EnsureEventSystem();
        driver.Step();
    }
    void MouseClick(int mouseButton) {
        engine::Input::InjectMouseMove({200, 150});
        engine::Input::InjectMouseButton(mouseButton, true);
        engine::Input::InjectMouseButton(mouseButton, false);
        driver.Step();
    }
    RectButton* button = nullptr;
    int clicks = 0;
};

TEST_F(RectButtonTest, ItDrawsNothingButALeftClickOrTapOnItsAreaRaisesOnClick) {
    EXPECT_EQ(button->GetColor(), engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(button->IsDown());
    MouseClick(1); // right
    MouseClick(2); // middle
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->IsDown()); // any press counts as down
    MouseClick(0);
    EXPECT_EQ(clicks, 1);
    engine::test::TapAt(driver, {200, 150});
    EXPECT_EQ(clicks, 2);
    engine::test::TapAt(driver, {500, 150}); // off the area
    EXPECT_EQ(clicks, 2);
}

TEST_F(RectButtonTest, PressRaisesOnClickOnlyWhileActiveAndEnabled) {
    button->Press();
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(false);
    button->Press();
    MouseClick(0);
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(true);
    button->GetSceneObject()->SetActive(false);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
