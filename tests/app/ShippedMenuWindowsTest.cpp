// The menus' small windows as they ship: each opens from the shipped catalogue without an error, its
// buttons wired: the rate window's fourth star and send open the store page, the resume window
// answers, the change name window takes a typed name, the notice confirms, the settings window switches
// the music and opens the language and account windows, the backend error proceeds.
#include "economy/records/CurrencyInfoContext.h"
#include "menus/windows/BackendErrorWindowController.h"
#include "menus/windows/ChangeNameWindowController.h"
#include "menus/windows/CurrencyInfoWindow.h"
#include "menus/windows/LanguageWindowController.h"
#include "menus/windows/NoticeContext.h"
#include "menus/windows/NoticeWindowController.h"
#include "menus/windows/RateWindowController.h"
#include "menus/windows/RecoveryWindowController.h"
#include "menus/windows/ResumeProgressWindowController.h"
#include "menus/windows/SettingsWindowController.h"
#include "menus/windows/SignInPanel.h"

#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "view/game/WindowProvider.h"
#include "view/windows/WindowReturnData.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "persistence/backend/BackendErrorContext.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Opens the shipped windows through the window service, presses their buttons by scene path and
// reads what they answer on closing. OpenShipped leaves the opened window in record, Click
// searches below that record, and a closing window adds its answer to results, where LastResult
// looks. A click therefore goes to the window last opened through OpenShipped, even when one of
// its buttons has since brought up another. Each test captures the log from its start and ends by
// finding no error in it.
const std::string kAssets = std::string(QUARNIS_TEST_FIXTURES) + "/../../assets";

// Stands on the save data fixture, so the windows under test have a save to write to and the tests
// can read the outcome from SaveData.
class ShippedMenuWindows : public RunWindowFixtureOf<SaveDataTest> {
protected:
    ShippedMenuWindows() : RunWindowFixtureOf<SaveDataTest>(kAssets) { LoadAll(); }

    // Gives nullptr both when the window did not open and when its controller is not a T, so one
    // assertion in the caller covers the two. An earlier window is not closed here; record simply
    // moves on to the new one.
    template <class T>
    T* OpenShipped(const std::shared_ptr<WindowDefinition>& definition, const ObjectValue& context = {}) {
        record = service->OpenWindowOnRoot(
            definition, context,
            WindowDetail::ClosedCallback::FromLambda(
                [this](const WindowDetail::ReturnDataPtr& data) { results.push_back(data); }));
        driver.Run(3);
        return record ? dynamic_cast<T*>(record->WindowController()) : nullptr;
    }
    // Walks the path one name at a time, starting at the window's own transform. For "Panel/Star3"
    // the first part ends at 5 and gives Panel; the next starts at 6, finds no slash, is cut off
    // at the length 11 and gives Star3; start is then 12 and the loop ends. A name not found stops
    // the walk with null.
    void Click(const std::string& path) {
        engine::Transform* found = record->WindowController()->GetSceneObject()->GetTransform();
        std::size_t start = 0;
        while (found != nullptr && start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            found = found->Find(path.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_NE(found, nullptr) << path;
        found->GetSceneObject()->GetComponent<engine::Button>()->OnClick().Invoke();
        driver.Run(3);
    }
    // Without an answer, or with one that is not a T, the value stays at its default, false or an
    // empty text. Expect a true or a non-empty text from it, as a default proves nothing. EXPECT
    // is used because ASSERT cannot return from a function that gives a value.
    template <class T>
    T LastResult() const {
        T value{};
        EXPECT_FALSE(results.empty());
        if (!results.empty() && results.back()) results.back()->TryCastResult(value);
        return value;
    }

    // In the order the windows closed and never emptied during a test, so the last entry belongs
    // to the window closed most recently.
    std::vector<WindowDetail::ReturnDataPtr> results;
};

// Takes four windows one after the other, each answered before the next opens, so the last result
// is the one of the window just used.
TEST_F(ShippedMenuWindows, TheSmallMenuWindowsOpenFromTheCatalogueAndAnswerTheirButtons) {
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    ASSERT_NE(provider, nullptr);
    engine::LogCapture log;

    ASSERT_NE(OpenShipped<RateWindowController>(provider->Rating()), nullptr);
    // The stars are numbered from 0, so Star3 is the fourth.
    Click("Panel/Star3");
    Click("Panel/Send");
    EXPECT_TRUE(LastResult<bool>());
    EXPECT_EQ(engine::Application::OpenedUrls().back(), RateWindowController::StorePage());

    ASSERT_NE(OpenShipped<ResumeProgressWindowController>(provider->ResumeProgress()), nullptr);
    Click("Panel/Confirm");
    EXPECT_TRUE(LastResult<bool>());

    auto* name = OpenShipped<ChangeNameWindowController>(provider->ChangeName());
    ASSERT_NE(name, nullptr);
    // Set on the field directly, without key presses. The submitted name must then arrive twice:
    // as the window's answer and in the save.
    name->Input->SetText("Wanderer");
    Click("Panel/Submit");
    EXPECT_EQ(LastResult<std::string>(), "Wanderer");
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Wanderer");

    int confirmed = 0;
    auto* notice = OpenShipped<NoticeWindowController>(
        provider->NoticeMessage(),
        ObjectValue::Of(NoticeContext("Hello", nullptr, NoticeContext::Action::FromLambda([&] { ++confirmed; }))));
    ASSERT_NE(notice, nullptr);
    // The context's "Hello" is not the title, which must read "Notice" even though the caller gave
    // no such text.
    EXPECT_EQ(notice->titleText->GetText(), "Notice");
    Click("Panel/Confirm");
    EXPECT_EQ(confirmed, 1);
    // Three frames after the press the window may still be on its way out, so any state but Opened
    // is accepted.
    EXPECT_NE(record->State(), WindowState::Opened);

    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(ShippedMenuWindows, TheSettingsWindowSwitchesMusicAndOpensTheLanguageAndAccountWindows) {
    engine::LogCapture log;
    const auto definition = [](const std::string& name) {
        return engine::Resources::Load<WindowDefinition>("Windows/Definitions/" + name);
    };
    auto* settings = OpenShipped<SettingsWindowController>(definition("Settings"));
    ASSERT_NE(settings, nullptr);
    // The button switches to the opposite, so the test needs the music on at the start for "off"
    // to show that the press worked.
    ASSERT_TRUE(SaveData::AppData()->MusicOn());
    Click("Panel/Music");
    EXPECT_FALSE(SaveData::AppData()->MusicOn());
    // The save and the toggle on the window are separate, and a press must bring both to off.
    EXPECT_FALSE(settings->_musicToggle->CurrentStatus());

    Click("Panel/Language");
    ASSERT_NE(engine::SceneObject::FindObjectOfType<LanguageWindowController>(), nullptr);
    EXPECT_FALSE(engine::SceneObject::FindObjectOfType<LanguageWindowController>()->Buttons().empty());
    // The language window was opened by the settings window and not by OpenShipped, so record
    // still stands for the settings and this press lands there. Both windows opened this way are
    // found by their type.
    Click("Panel/Account");
    auto* account = engine::SceneObject::FindObjectOfType<RecoveryWindowController>();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->LoginState->CurrentState(), "Register");

    using platform::sdk::backend::BackendError;
    // The window is handed the whole backend error and has to show its message as it stands, here
    // "Offline".
    auto* error = OpenShipped<BackendErrorWindowController>(
        definition("BackendError"),
        ObjectValue::Of(BackendErrorContext{BackendError{BackendError::kConnectionError, "Offline"}}));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->_message->GetText(), "Offline");
    Click("Panel/Proceed");
    EXPECT_NE(record->State(), WindowState::Opened);

    // Made in memory and not loaded, so the window must cope with a currency that has little more
    // than an id.
    auto gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    gems->SetUniqueID("Gem");
    ASSERT_NE(
        OpenShipped<CurrencyInfoWindow>(definition("CurrencyInfo"), ObjectValue::Of(CurrencyInfoContext(gems, 12))),
        nullptr);
    Click("Panel/Close");
    EXPECT_NE(record->State(), WindowState::Opened);

    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

// The account window's sign-in panel follows the saved backend client id at each showing: without one
// the register state, the sign-in caption and the unlinked colour without the check mark; with one the
// log-out state, the sign-out caption, the linked colour and the check mark.
TEST_F(ShippedMenuWindows, TheAccountWindowsSignInPanelShowsRegisterWithoutAClientIdElseLogOutWithItsCheckMark) {
    engine::LogCapture log;
    const auto definition = engine::Resources::Load<WindowDefinition>("Windows/Definitions/Recovery");
    struct Case {
        const char* clientID;
        const char* state;
        const char* term;
        bool checkMark;
    };
    // The empty id comes twice on purpose. The third case follows a linked one and shows that the
    // check mark, the caption and the colour go back, which a first showing alone could not prove.
    for (const Case c :
         {Case{"", "Register", "Account/SignIn", false}, Case{"client-7", "Logout", "Account/SignOut", true},
          Case{"", "Register", "Account/SignIn", false}}) {
        SCOPED_TRACE(c.state);
        // Set before the window opens, because the panel takes its state from the save when it is
        // shown.
        SaveData::AppData()->SetBackendClientID(c.clientID);
        auto* account = OpenShipped<RecoveryWindowController>(definition);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->LoginState->CurrentState(), c.state);
        auto* panel = engine::SceneObject::FindObjectOfType<SignInPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->caption.Get(), nullptr);
        ASSERT_NE(panel->checkMark.Get(), nullptr);
        ASSERT_NE(panel->signInButton.Get(), nullptr);
        ASSERT_NE(panel->signInButton->TargetGraphic(), nullptr);
        EXPECT_EQ(panel->caption->Term(), c.term);
        EXPECT_EQ(panel->checkMark->ActiveSelf(), c.checkMark);
        const engine::Color colour = panel->signInButton->TargetGraphic()->GetColor();
        // The expected colour comes from the panel's own fields, so a change of shade in the
        // shipped window does not break the test.
        const engine::Color expected = c.checkMark ? panel->linkedColor : panel->unlinkedColor;
        EXPECT_EQ(colour.r, expected.r);
        EXPECT_EQ(colour.g, expected.g);
        const engine::Transform* message = account->GetSceneObject()->GetTransform()->Find("Panel");
        ASSERT_NE(message, nullptr);
        message = message->Find("State");
        ASSERT_NE(message, nullptr);
        // The state's name alone would not show that the window changed. Of the two objects below
        // State exactly one must be active, Register without an id and Logout with one.
        EXPECT_EQ(message->Find("Register")->GetSceneObject()->ActiveSelf(), !c.checkMark);
        EXPECT_EQ(message->Find("Logout")->GetSceneObject()->ActiveSelf(), c.checkMark);
        // The search by type above could otherwise find the panel of this case in the next one.
        // Closing at once and running three frames clears it away first.
        service->CloseWindowImmediately(record);
        driver.Run(3);
    }
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
