/*
 * Presses website buttons from an instantiated template and reads back the addresses the
 * application was asked to open. The constructor sets the assets root, instantiates the template
 * and runs one step, in that order, so a test starts with live buttons. Tests then fetch a button
 * by its object name and press it through the shared driver.
 */
#include "core/platform/OpenWebsiteButton.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class OpenWebsiteButtonTest : public engine::test::EngineTest {
protected:
    OpenWebsiteButtonTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/core/platform");
        links = engine::Instantiate(engine::Resources::Load<engine::Template>("WebsiteButtons"));
        driver.Step();
    }
    // The result of Find is used directly, so name has to be an object that exists in the
    // template.
    engine::SceneObject* Link(const std::string& name) const {
        return links->GetTransform()->Find(name)->GetSceneObject();
    }

    engine::SceneObject* links = nullptr;
    using Urls = std::vector<std::string>;
};

TEST_F(OpenWebsiteButtonTest, AClickOpensTheAddressAndAnEmptyOneOpensNothing) {
    engine::SceneObject* shop = Link("Shop");
    EXPECT_EQ(shop->GetComponent<OpenWebsiteButton>()->GetURL(), "https://example.com/shop");
    engine::test::PressAtCentre(driver, *shop);
    EXPECT_EQ(engine::Application::OpenedUrls(), (Urls{"https://example.com/shop"}));

    // The list of opened addresses builds up during a test, so finding the same single entry shows
    // that this press added nothing.
    engine::test::PressAtCentre(driver, *Link("Empty"));
    EXPECT_EQ(engine::Application::OpenedUrls(), (Urls{"https://example.com/shop"}));
}

TEST_F(OpenWebsiteButtonTest, ADestroyedLinkLeavesItsButtonAlone) {
    engine::SceneObject* shop = Link("Shop");
    auto* button = shop->GetComponent<engine::Button>();
    ASSERT_EQ(button->OnClick().ListenerCount(), 1u);
    // Removes the component at once, so the listener count can be checked on the next line without
    // a step.
    engine::Object::DestroyImmediate(shop->GetComponent<OpenWebsiteButton>());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    engine::test::PressAtCentre(driver, *shop);
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
}

TEST_F(OpenWebsiteButtonTest, WithoutAButtonItLogsAnError) {
    engine::LogCapture capture;
    // No step follows, so the error has to be logged while the component is being added; the
    // capture must already exist by then.
    engine::SceneObject::Create("Plain")->AddComponent<OpenWebsiteButton>();
    EXPECT_EQ(capture.Count("[OpenWebsiteButton] 'Plain' has no button to open its address"), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
