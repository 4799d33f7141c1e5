/*
 * Tests the helpers for graphics, images, persistent events and canvas groups against live scene
 * objects. The simpler tests create single components, while the canvas group test builds a
 * canvas, panel and button and sends presses through the test driver. That test relies on its
 * order: the button must be shown to work before hiding the group can prove anything.
 */
#include "core/extensions/CanvasGroupExtensions.h"
#include "core/extensions/GraphicExtensionMethods.h"
#include "core/extensions/ImageExtensionMethods.h"
#include "core/extensions/PersistentEventExtensions.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/UiTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ui_extensions_test {

// A listener target for the summary test. The methods do nothing because only their names and the
// object they belong to matter there.
class Door : public engine::ScriptBehaviour {
public:
    void Open() {}
    void Close() {}

    template <class V>
    void Fields(V&) {}
};

} // namespace ui_extensions_test

// The registrations sit at global scope and so use qualified names. Door is declared outside the
// file-scope namespace, which keeps it reachable under that name.
ENGINE_REGISTER_TYPE(ui_extensions_test::Door, "Tests.UiExtensions.Door", "Tests", engine::ScriptBehaviour);
ENGINE_REGISTER_METHOD(ui_extensions_test::Door, Open);
ENGINE_REGISTER_METHOD(ui_extensions_test::Door, Close);

namespace ui_extensions_test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using quarnis::CanvasGroupExtensions;

class UiExtensionsTest : public engine::test::EngineTest {
protected:
    // Creates the object with a RectTransform from the start, which the cast in BuildPanel relies
    // on. A null parent leaves it at the root.
    static SceneObject* NewUiObject(const std::string& name, SceneObject* parent) {
        SceneObject* object = SceneObject::CreateWith<RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    // An overlay canvas of screen pixels holding a panel with a group and a button of 200 x 100.
    void BuildPanel() {
        SceneObject* canvas = NewUiObject("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        SceneObject* panel = NewUiObject("Panel", canvas);
        group = panel->AddComponent<engine::CanvasGroup>();
        SceneObject* buttonObject = NewUiObject("Button", panel);
        // The static cast checks nothing at run time; it holds because NewUiObject made this
        // object with a RectTransform.
        auto* rect = static_cast<RectTransform*>(buttonObject->GetTransform());
        // With anchors and pivot at (0, 0), position and size read as plain offsets from the
        // panel's corner: x runs from 100 to 300 and y from 100 to 200, with the centre at (200,
        // 150).
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({100, 100});
        auto* image = buttonObject->AddComponent<engine::Image>();
        button = buttonObject->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        // The lambda captures the fixture, so the button must not be clicked after the fixture is
        // gone.
        button->OnClick().AddListener(base::runtime::Delegate<void()>::FromLambda([this] { ++clicks; }));
    }

    // Plain pointers to components of the scene, null until BuildPanel has run. The fixture does
    // not delete them.
    engine::CanvasGroup* group = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiExtensionsTest, SetAlphaKeepsTheColourAndSetSpriteEnablesTheImageWithASprite) {
    auto* text = NewUiObject("Label", nullptr)->AddComponent<engine::Text>();
    text->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    quarnis::GraphicExtensionMethods::SetAlpha(text, 0.25f);
    EXPECT_EQ(text->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));

    auto* image = NewUiObject("Icon", nullptr)->AddComponent<engine::Image>();
    const auto sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4});
    // A null sprite is valid input and disables the image. The next call must enable it again, not
    // just store the sprite.
    quarnis::ImageExtensionMethods::SetSprite(image, nullptr);
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), nullptr);
    quarnis::ImageExtensionMethods::SetSprite(image, sprite);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), sprite);

    // A null component, unlike a null sprite, is an error.
    EXPECT_THROW(quarnis::GraphicExtensionMethods::SetAlpha(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(quarnis::ImageExtensionMethods::SetSprite(nullptr, sprite), std::invalid_argument);
}

TEST_F(UiExtensionsTest, TheSummaryListsTheDesignerListenersWithTheirTargets) {
    auto* a = SceneObject::Create("A")->AddComponent<Door>();
    auto* b = SceneObject::Create("B")->AddComponent<Door>();
    engine::PersistentEvent event;
    EXPECT_EQ(quarnis::PersistentEventExtensions::GetSummary(event), "");
    event.AddPersistentListener(a, "Open");
    event.AddPersistentListener(b, "Close");
    // A listener added at run time does not appear in the summary, which covers the persistent
    // ones.
    event.AddListener(base::runtime::Delegate<void()>::FromLambda([] {}));
    // Destroyed at once, so the target is gone before the summary is made. Its listener entry
    // remains and is shown as "no target".
    engine::Object::DestroyImmediate(b->GetSceneObject());
    // Every entry starts with a space and entries are joined by a comma and a space, hence the two
    // spaces before "no target".
    EXPECT_EQ(quarnis::PersistentEventExtensions::GetSummary(event), " A: Open,  no target: Close");
}

TEST_F(UiExtensionsTest, HidingAGroupAtOnceStopsItsFadeAndItsButtonsClickNothing) {
    BuildPanel();
    // Shows that the press reaches the button. Without this, an unchanged count after hiding could
    // just mean that the press missed.
    engine::test::PressAtCentre(driver, *button->GetSceneObject());
    ASSERT_EQ(clicks, 1) << "the button works while shown";

    CanvasGroupExtensions::SetVisible(group, true, 1.0f, platform::tween::Ease::Linear);
    // Lets the one-second fade get under way, so that the next call has a running tween to stop.
    driver.Run(3);
    CanvasGroupExtensions::SetVisible(group, false);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(platform::tween::Tweens::IsTweening(group));
    engine::test::PressAtCentre(driver, *button->GetSceneObject());
    // More frames give a leftover tween the chance to raise alpha again, and a late click the
    // chance to arrive, before the final checks.
    driver.Run(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace ui_extensions_test
