// The shipped consent step on a fresh data folder: loading waits at the terms popup (accept only),
// then at the advert popup (accept and reject); the advert stand-in is told the answer before it
// initialises; a second start shows neither popup.
#include "tests/app/ShippedGameTest.h"

#include "services/ads/IAds.h"
#include "services/consent/ConsentController.h"
#include "services/consent/ConsentManager.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "platform/sdk/ads/Mediation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::ads::Mediation;

// Walks the consent step as a new player would, and finds the popup on screen afresh on each call,
// since the terms and the advert question are separate controllers.
class ShippedConsent : public ShippedGameTest {
protected:
    ShippedConsent() {
        // A new player: nothing answered yet.
        ConsentManager::SetPPToSConsentReceived(false);
        ConsentManager::SetPersonalizedAdsConsentDisplayed(false);
        ConsentManager::SetPersonalizedAdsConsentReceived(false);
        // The recorded calls are static; an "init" left by an earlier test would upset the order
        // checked below.
        Mediation::ClearCalls();
    }
    // A destroyed or hidden controller can still be found, so both are passed over; null means
    // that no question is on screen.
    static ConsentController* Popup() {
        for (ConsentController* popup : engine::SceneObject::FindObjectsOfType<ConsentController>())
            if (!popup->GetSceneObject()->IsDestroyed() && popup->GetSceneObject()->ActiveInHierarchy()) return popup;
        return nullptr;
    }
    // A button that is not set counts as not shown, so the check also works for a popup without a
    // reject button.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button.Get() != nullptr && button.Get()->GetSceneObject()->ActiveInHierarchy();
    }
    // Returns at once, without a step, if a popup is already up, and null when the frames run out.
    ConsentController* StepUntilPopup(int frames) {
        for (int frame = 0; frame < frames && Popup() == nullptr; ++frame) driver.Step();
        return Popup();
    }
    // Gives the place of the first call that begins with the prefix, or the list's size if there
    // is none. For "setConsent false" then "init", the results are 0 and 1, and 2 for a call that
    // was not made.
    static std::size_t IndexOf(const std::vector<std::string>& calls, const std::string& prefix) {
        const auto found = std::find_if(calls.begin(), calls.end(),
                                        [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
        return static_cast<std::size_t>(found - calls.begin());
    }
};

TEST_F(ShippedConsent, AFirstStartWaitsAtTheTermsThenTheAdvertQuestionAndASecondStartAsksNothing) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    ConsentController* terms = StepUntilPopup(600);
    ASSERT_NE(terms, nullptr) << "the terms popup";
    EXPECT_TRUE(Shown(terms->_AcceptButton));
    EXPECT_FALSE(Shown(terms->_RejectButton));
    driver.Run(300);
    // The same popup after 300 more frames: the question neither times out nor gets replaced.
    EXPECT_EQ(Popup(), terms) << "loading waits for the answer";
    EXPECT_EQ(Service<IAds>(), nullptr) << "nothing after the consent step loads meanwhile";

    terms->_AcceptButton.Get()->OnClick().Invoke();
    // The answered terms popup needs a moment to go; without these frames the next search could
    // return it again in place of the advert question.
    driver.Run(2);
    ConsentController* adverts = StepUntilPopup(60);
    ASSERT_NE(adverts, nullptr) << "the advert popup";
    ASSERT_NE(adverts, terms);
    EXPECT_TRUE(Shown(adverts->_AcceptButton));
    EXPECT_TRUE(Shown(adverts->_RejectButton));
    driver.Run(120);
    EXPECT_EQ(Service<IAds>(), nullptr);

    adverts->_RejectButton.Get()->OnClick().Invoke();
    // The adverts service appears only after the consent step, so its arrival shows that the
    // answer let loading go on.
    for (int frame = 0; frame < 900 && Service<IAds>() == nullptr; ++frame) driver.Step();
    ASSERT_NE(Service<IAds>(), nullptr) << "loading went on";
    driver.Run(120);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(ConsentManager::PPToSConsentReceived());
    EXPECT_FALSE(ConsentManager::PersonalizedAdsConsentReceived());
    const std::vector<std::string> calls = Mediation::Calls();
    // Both calls must be found before their places are compared; a missing one would give the
    // list's size and could make the order look right.
    ASSERT_LT(IndexOf(calls, "setConsent false"), calls.size()) << "the stand-in is told the answer";
    ASSERT_LT(IndexOf(calls, "init"), calls.size());
    EXPECT_LT(IndexOf(calls, "setConsent false"), IndexOf(calls, "init")) << "before it initialises";

    Game::RebootGame();
    for (int frame = 0; frame < 900 && Service<IAds>() == nullptr; ++frame) {
        driver.Step();
        // Checked after each step, so a popup that shows only briefly during the second start is
        // caught too.
        ASSERT_EQ(Popup(), nullptr) << "the second start asks nothing, frame " << frame;
    }
    EXPECT_NE(Service<IAds>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
