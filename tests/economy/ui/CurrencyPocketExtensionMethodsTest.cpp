// Starting a fly-in from a point in the game world, where no window service can place it: the entry
// animates without a start position (and so reaches the displayed value at once), and the scene forms
// need their target.

#include "economy/ui/CurrencyPocketExtensionMethods.h"

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace {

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

TEST_F(CurrencyPocketExtensionMethodsTest, TheSceneFormsNeedTheirTarget) {
    EXPECT_THROW(CurrencyPocketExtensionMethods::AnimateFromWorldPos(
                     entry, static_cast<const engine::Transform*>(nullptr), camera, false, 0.0f),
                 std::invalid_argument);
    EXPECT_THROW(CurrencyPocketExtensionMethods::AnimateFromWorldPos(
                     entry, static_cast<const engine::SceneObject*>(nullptr), camera, false, 0.0f),
                 std::invalid_argument);
    EXPECT_TRUE(entry.calls.empty());
}

} // namespace
} // namespace quarnis::test
