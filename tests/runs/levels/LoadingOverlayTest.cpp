/*
 * Builds the hub from its fixture template and checks that the overlay it hands out is a
 * LoadingOverlay, inactive at first and active once shown.
 */
#include "runs/levels/LoadingOverlay.h"

#include "view/hub/WindowExtensions.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace {

class LoadingOverlayTest : public engine::test::EngineTest {};

TEST_F(LoadingOverlayTest, TheHubReadsTheRoomLoadingOverlayFromItsDataAndShowsIt) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    // The root has to be set before the load, which names the template by a path relative to it.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs");
    const auto hubTemplate = engine::Resources::Load<engine::Template>("LevelLoadingHub");
    ASSERT_NE(hubTemplate, nullptr);
    engine::SceneObject* hubObject = engine::Instantiate(hubTemplate);
    const auto* hub = hubObject->GetComponent<WindowExtensions>();
    ASSERT_NE(hub, nullptr);
    ALevelLoadingOverlay* overlay = hub->LevelLoadingOverlay();
    // The hub returns the base type, so the cast proves which class the template's data created;
    // it also fails if the hub has no overlay.
    ASSERT_NE(dynamic_cast<LoadingOverlay*>(overlay), nullptr);
    EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
    overlay->ShowInstantly();
    EXPECT_TRUE(overlay->GetSceneObject()->ActiveSelf());
}

} // namespace
} // namespace quarnis::test
