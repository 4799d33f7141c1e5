// The consent step: the questions of a first start, a second start that asks nothing, the answers in
// the preferences, and a popup that lacks a button skipped instead of waiting for ever.
#include "services/consent/ConsentManager.h"
#include "services/consent/ConsentController.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A popup template: root with a ConsentController and the buttons it names ("" leaves one out).
std::string PopupJson(const std::string& name, bool withReject = true) {
    // Without the reject button only the controller's reference becomes null; the Reject object
    // itself stays in the template. The quotes belong to the string so that null is written bare,
    // as JSON needs.
    const std::string reject = withReject ? "\"" + name + "/Reject#Button\"" : "null";
    // References are written as object path, hash and component type: for the name Terms the
    // accept button is Terms/Accept#Button, which matches the child named Accept further down.
    return R"({"$type": "Template", "root": {"name": ")" + name +
           R"(", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Vanto.Consent.ConsentController",
           "_AcceptButton": ")" +
           name + R"(/Accept#Button", "_RejectButton": )" + reject + R"(, "_ContinueButton": ")" + name +
           R"(/Continue#Button"}], "children": [
           {"name": "Accept", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Button"}]},
           {"name": "Reject", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Button"}]},
           {"name": "Continue", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Button"}]}]}})";
}

// Runs the consent step on popup templates written to a temporary folder, and answers by invoking
// the buttons' click signals. What was stored is read back through the preference keys.
class ConsentManagerTest : public engine::test::EngineTest {
protected:
    ConsentManagerTest() {
        std::filesystem::create_directories(assets / "Consent");
        // Each stream is a temporary that closes at the end of its statement, so the template is
        // fully written before a test loads it.
        std::ofstream(assets / "Consent" / "Terms.json") << PopupJson("Terms");
        std::ofstream(assets / "Consent" / "Adverts.json") << PopupJson("Adverts");
        std::ofstream(assets / "Consent" / "Broken.json") << PopupJson("Broken", false);
        engine::Resources::SetAssetsRoot(assets.string());
    }
    ~ConsentManagerTest() override { std::filesystem::remove_all(assets); }

    // A consent step whose loading routine runs; templates by name ("" for none).
    void Start(const std::string& terms = "Consent/Terms", const std::string& adverts = "Consent/Adverts") {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Consent");
        auto* step = object->AddComponent<ConsentManager>();
        // Kept as a reference that turns null when the step is destroyed; a step with nothing to
        // ask removes itself within the frame run below, and a plain pointer would then dangle.
        manager = step;
        step->_RootTransform = object->GetTransform();
        if (!terms.empty()) step->_PrivacyPolicyAndToSTemplate = engine::Resources::Load<engine::Template>(terms);
        if (!adverts.empty()) step->_PersonalizedAdsPopup = engine::Resources::Load<engine::Template>(adverts);
        // The templates and the root are assigned before this, as the routine decides what to ask
        // from them. The single frame that follows is enough for the first popup to appear.
        routine = step->StartRoutine(step->LoadingRoutine());
        driver.Step();
    }
    // The popup currently alive, or null. Destroyed ones are passed over, so a popup that was just
    // answered is not taken for the next question.
    ConsentController* Popup() const {
        for (ConsentController* popup : engine::SceneObject::FindObjectsOfType<ConsentController>())
            if (!popup->GetSceneObject()->IsDestroyed()) return popup;
        return nullptr;
    }
    // Looks at the button object's own active flag, not at its parents. An unset reference counts
    // as not shown.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button.Get() != nullptr && button.Get()->GetSceneObject()->ActiveSelf();
    }
    bool Running() const { return engine::RoutineScheduler::IsRunning(routine); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }
    // The three keys as the next process would read them.
    static std::string StoredKeys() {
        // Drops the values held in memory so that the reads below come from what was stored. The
        // default -1 marks a key that was never written, which keeps no answer apart from a stored
        // no: 1 1 -1 means terms accepted, advert question shown, advert answer still open.
        engine::Prefs::ResetCache();
        return std::to_string(engine::Prefs::GetInt("PP&ToSConsent", -1)) + " " +
               std::to_string(engine::Prefs::GetInt("PAConsentDisplayed", -1)) + " " +
               std::to_string(engine::Prefs::GetInt("PAConsent", -1));
    }

    std::filesystem::path assets = std::filesystem::temp_directory_path() / "quarnis-consent-assets";
    engine::testing::TempDataFolder data{"consent"};
    engine::Ref<ConsentManager> manager;
    engine::RoutineHandle routine;
};

TEST_F(ConsentManagerTest, AFirstStartAsksTheTermsThenTheAdvertQuestionAndStoresTheAnswers) {
    Start();
    ConsentController* terms = Popup();
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(Shown(terms->_AcceptButton));
    EXPECT_FALSE(Shown(terms->_RejectButton));
    EXPECT_FALSE(Shown(terms->_ContinueButton));
    // Several frames without a click, to show that the routine does not time out or move on by
    // itself.
    Frames(5);
    EXPECT_TRUE(Running()) << "loading waits for the answer";
    EXPECT_EQ(manager.Get()->GetLoadingProgress(), 0.0f);

    // The click is handled at once: the keys are checked before another frame runs, so an app
    // closed right after the click keeps the answer.
    terms->_AcceptButton.Get()->OnClick().Invoke();
    EXPECT_EQ(StoredKeys(), "1 1 -1") << "the advert question counts as shown before it is answered";
    Frames(1);
    ConsentController* adverts = Popup();
    ASSERT_NE(adverts, nullptr);
    ASSERT_NE(adverts, terms);
    EXPECT_TRUE(Shown(adverts->_AcceptButton));
    EXPECT_TRUE(Shown(adverts->_RejectButton));
    EXPECT_FALSE(Shown(adverts->_ContinueButton));

    // A refusal is written as 0 and not left at -1, so the question counts as answered.
    adverts->_RejectButton.Get()->OnClick().Invoke();
    EXPECT_EQ(StoredKeys(), "1 1 0");
    EXPECT_FALSE(ConsentManager::PersonalizedAdsConsentReceived());
    Frames(3);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(engine::SceneObject::FindObjectsOfType<ConsentManager>().empty()) << "the step removes its own object";
}

TEST_F(ConsentManagerTest, ASecondStartShowsNothingAndDoesNotWait) {
    // All three keys are set before the step exists, since it reads them while loading.
    ConsentManager::SetPPToSConsentReceived(true);
    ConsentManager::SetPersonalizedAdsConsentDisplayed(true);
    ConsentManager::SetPersonalizedAdsConsentReceived(true);
    Start();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(manager.Get(), nullptr) << "settled in its first step and removed";
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(ConsentManager::PersonalizedAdsConsentReceived());
}

TEST_F(ConsentManagerTest, TermsAcceptedEarlierAskOnlyTheAdvertQuestion) {
    ConsentManager::SetPPToSConsentReceived(true);
    Start();
    ConsentController* adverts = Popup();
    ASSERT_NE(adverts, nullptr);
    // A visible reject button tells the advert popup from the terms popup, which offers accept
    // alone.
    EXPECT_TRUE(Shown(adverts->_RejectButton));
    adverts->_AcceptButton.Get()->OnClick().Invoke();
    EXPECT_TRUE(ConsentManager::PersonalizedAdsConsentReceived());
}

TEST_F(ConsentManagerTest, MissingTemplatesSkipTheirQuestionsWithoutStoringAnAnswer) {
    Start("", "");
    EXPECT_EQ(Popup(), nullptr);
    Frames(2);
    EXPECT_FALSE(Running());
    // Not even the displayed key is written, so a question skipped for lack of a template can
    // still be asked at a later start.
    EXPECT_EQ(StoredKeys(), "-1 -1 -1");
}

TEST_F(ConsentManagerTest, APopupMissingAButtonIsOneErrorAndItsQuestionIsSkipped) {
    // Has to exist before Start, because the errors are logged while the popups are made in the
    // first frame.
    const engine::LogCapture log;
    Start("Consent/Broken", "Consent/Broken");
    // One error for each of the two questions.
    EXPECT_EQ(log.Count("[ConsentController] RejectButton reference missing"), 2u);
    Frames(3);
    EXPECT_FALSE(Running()) << "start-up goes on";
    EXPECT_EQ(Popup(), nullptr);
    // As with missing templates, neither an answer nor the displayed mark is stored for a popup
    // that could not work.
    EXPECT_EQ(StoredKeys(), "-1 -1 -1");
}

TEST_F(ConsentManagerTest, TheDefaultModeOffersAcceptAndRejectAndContinueOnlyAnswersNo) {
    auto* object = engine::SceneObject::Create("Popup");
    ConsentController* popup = nullptr;
    engine::Button *accept = nullptr, *reject = nullptr, *go = nullptr;
    {
        // The controller wakes when this scope closes, after its three button references are set.
        // Woken inside AddComponent it would find them empty.
        engine::ConstructionBatch batch;
        accept = engine::SceneObject::Create("Accept")->AddComponent<engine::Button>();
        reject = engine::SceneObject::Create("Reject")->AddComponent<engine::Button>();
        go = engine::SceneObject::Create("Continue")->AddComponent<engine::Button>();
        // Laid out the other way round: the default mode shows accept and reject, hides continue.
        accept->GetSceneObject()->SetActive(false);
        reject->GetSceneObject()->SetActive(false);
        popup = object->AddComponent<ConsentController>();
        popup->_AcceptButton = accept;
        popup->_RejectButton = reject;
        popup->_ContinueButton = go;
    }
    EXPECT_TRUE(accept->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(reject->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(go->GetSceneObject()->ActiveSelf());
    // Switches an already awake popup: the default layout checked above is replaced by the
    // continue button alone.
    popup->SetContinueOnlyMode();
    EXPECT_FALSE(accept->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(reject->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(go->GetSceneObject()->ActiveSelf());
    std::vector<bool> answers;
    popup->OnConsentResult().AddListener(
        base::signals::Signal<bool>::Callback::FromLambda([&](bool a) { answers.push_back(a); }));
    go->OnClick().Invoke();
    // The second click must add nothing: a popup gives one answer, and in this mode that answer is
    // false.
    go->OnClick().Invoke();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
