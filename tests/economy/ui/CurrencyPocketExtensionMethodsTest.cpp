// Starting a fly-in from a point in the game world: through the world camera onto the screen and from
// there onto the top canvas; where no window service can place it the entry animates without a start
// position (and so reaches the displayed value at once), and the scene forms need their target.

#include "economy/ui/CurrencyPocketExtensionMethods.h"

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "view/windows/WindowManager.h"
#include "view/windows/WindowPositionTranslator.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderMode.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

class RecordingEntry : public IUpdateCurrencyDisplayValue {
public:
    struct Call {
        std::optional<Vector3> from;
        float delay;
    };
    ACurrencyPocket* CurrencyPocket() const override { return nullptr; }
    bool IsValid() const override { return true; }
    void ApplyToDisplayValue() override { ADD_FAILURE() << "applied instead of animated"; }
    void Animate(std::optional<Vector3> from, float delay) override { calls.push_back({from, delay}); }
    void Animate(const engine::Transform*, float) override { ADD_FAILURE() << "the transform form"; }
    void Animate(const engine::Component*, float) override { ADD_FAILURE() << "the component form"; }
    void Animate(const engine::SceneObject*, float) override { ADD_FAILURE() << "the object form"; }
    std::vector<Call> calls;
};

class CurrencyPocketExtensionMethodsTest : public engine::test::EngineTest {
protected:
    RecordingEntry entry;
    engine::Camera* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
};

TEST_F(CurrencyPocketExtensionMethodsTest, WithoutAWindowServiceTheEntryAnimatesWithoutAStart) {
    engine::SceneObject* chest = engine::SceneObject::Create("Chest");
    chest->GetTransform()->SetPosition({4.0f, 5.0f, 0.0f});
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, Vector3{1.0f, 2.0f, 0.0f}, camera, true, 0.5f);
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, chest->GetTransform(), camera, false, 0.25f);
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, chest, nullptr, false, 0.0f);
    ASSERT_EQ(entry.calls.size(), 3u);
    for (const RecordingEntry::Call& call : entry.calls) EXPECT_EQ(call.from, std::nullopt);
    EXPECT_EQ(entry.calls[0].delay, 0.5f);
    EXPECT_EQ(entry.calls[1].delay, 0.25f);
}

// Two orthographic cameras looking along +z: the world one at (0, 0, -10) showing 5 units up and down,
// the top canvas's one at (100, 0, -10) showing 10.
TEST_F(CurrencyPocketExtensionMethodsTest, TheStartIsWhereTheWorldPointLandsOnTheTopCanvas) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* uiCamera = engine::SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(10.0f);
    uiCamera->GetTransform()->SetPosition({100.0f, 0.0f, -10.0f});
    engine::SceneObject* top = engine::SceneObject::CreateWith<engine::RectTransform>("TopCanvas");
    top->GetTransform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* canvas = top->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(uiCamera);
    auto* translator = top->AddComponent<WindowPositionTranslator>();
    translator->SetClampToPlane(false);
    auto* windows = engine::SceneObject::Create("Windows")->AddComponent<WindowManager>();
    windows->WindowPositionTranslator = translator;
    windows->TopUI = static_cast<engine::RectTransform*>(top->GetTransform());
    RegisterService<WindowManager>(windows);

    engine::SceneObject* chest = engine::SceneObject::Create("Chest");
    chest->GetTransform()->SetPosition({-1.0f, -2.0f, 3.0f});
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, Vector3{2.0f, 3.0f, 0.0f}, camera, true, 0.5f);
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, chest, camera, true, 0.0f);
    ASSERT_EQ(entry.calls.size(), 2u);
    // Two fifths of the world half-height up is two fifths of the canvas's; x scales the same way. The
    // depth is the top canvas's local z (where the camera mode placed it), taken from the UI camera.
    const float z = -10.0f + top->GetTransform()->LocalPosition().z;
    const Vector3 expected[] = {{104.0f, 6.0f, z}, {98.0f, -4.0f, z}};
    for (std::size_t i = 0; i < entry.calls.size(); ++i) {
        ASSERT_TRUE(entry.calls[i].from.has_value()) << i;
        EXPECT_NEAR(entry.calls[i].from->x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(entry.calls[i].from->y, expected[i].y, 1e-3f) << i;
        EXPECT_NEAR(entry.calls[i].from->z, expected[i].z, 1e-3f) << "at the canvas depth " << i;
    }
    EXPECT_EQ(entry.calls[0].delay, 0.5f);
    EXPECT_EQ(entry.calls[1].delay, 0.0f);
}

TEST_F(CurrencyPocketExtensionMethodsTest, TheSceneFormsNeedTheirTarget) {
    EXPECT_THROW(CurrencyPocketExtensionMethods::AnimateFromWorldPos(
                     entry, static_cast<const engine::Transform*>(nullptr), camera, false, 0.0f),
                 std::invalid_argument);
    EXPECT_THROW(CurrencyPocketExtensionMethods::AnimateFromWorldPos(
                     entry, static_cast<const engine::SceneObject*>(nullptr), camera, false, 0.0f),
                 std::invalid_argument);
    EXPECT_TRUE(entry.calls.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
