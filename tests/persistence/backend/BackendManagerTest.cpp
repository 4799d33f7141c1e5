/*
 * Drives BackendManager's start-up, login and sign-up routines frame by frame against a scripted
 * backend client and a fake set of windows. The fixture registers the fake as the IBackendWindows
 * service before a manager is made; the manager's window requests land there, and the test answers
 * them through Close. A second manager made in the same test stands for the next start of the app,
 * since both share the saved app data. Results are read from LoginData, the logged-in account and
 * the fake's records.
 */
#include "persistence/backend/BackendManager.h"
#include "persistence/backend/BackendAndroidLoginRequest.h"
#include "persistence/backend/IBackendWindows.h"
#include "persistence/savedata/AppDataSO.h"

#include "tests/persistence/backend/BackendTest.h"

#include "core/services/Services.h"

#include "platform/sdk/backend/BackendClient.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::backend::BackendClient;
using platform::sdk::backend::BackendError;

// The view's side: records the windows asked for; shows them only when told to, and keeps the close
// callback so the test closes the window.
class FakeWindows : public IBackendWindows {
public:
    // When false, Show refuses the window and drops the callback without calling it, so an answer
    // that still arrives was given by the code under test.
    bool canShow = true;
    std::vector<std::string> shown;
    std::vector<int> errorCodes;
    std::vector<bool> overlay;
    // Holds the callback of the latest window only; a newer window replaces it.
    Closed pending;

    bool DisplayErrorWindow(const BackendErrorContext& context, Closed onClosed) override {
        // Recorded before Show decides, so a code is listed even when the window is refused.
        errorCodes.push_back(context.ErrorMessage.Error);
        return Show("error", std::move(onClosed));
    }
    bool DisplayLogInWindow(Closed onClosed) override { return Show("login", std::move(onClosed)); }
    bool DisplayRegisterWindow(Closed onClosed) override { return Show("register", std::move(onClosed)); }
    bool DisplayMigrationWindow(const MigrationWindowContext&, Closed onClosed) override {
        return Show("migration", std::move(onClosed));
    }
    bool DisplayFindDataWindow(Closed onClosed) override { return Show("find data", std::move(onClosed)); }
    void DisplayConnectionOverlay(bool) override {}
    // Keeps the whole sequence of states, so a test sees both that the overlay came and that it
    // went.
    void DisplayCommunicationOverlay(bool state) override { overlay.push_back(state); }
    void Close(bool result) {
        // The callback is moved out and the slot cleared before the call, because the callback may
        // open another window that stores its own callback here. Clearing afterwards would lose
        // that one. With no window open this does nothing, so a test may call it every frame.
        Closed closed = std::move(pending);
        pending = nullptr;
        if (closed) closed(result);
    }

private:
    bool Show(const char* name, Closed onClosed) {
        if (!canShow) return false;
        shown.emplace_back(name);
        pending = std::move(onClosed);
        return true;
    }
};

class BackendManagerTest : public BackendTest {
protected:
    BackendManagerTest() {
        // Reachability is static engine state that StartUpNeverWaitsForEver changes, so each test
        // sets it again.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        RegisterService<IBackendWindows>(&windows);
    }
    // Runs before the windows member is destroyed, so the service is withdrawn while the fake
    // still exists.
    ~BackendManagerTest() override { UnregisterService<IBackendWindows>(&windows); }

    BackendManager* MakeManager() { return engine::SceneObject::Create("Backend")->AddComponent<BackendManager>(); }
    // Runs the start-up login; whether it ended within 20 frames. A routine still waiting then (for a
    // window) ends in a later frame, after this has returned: it shares its flag instead of pointing
    // into this frame's stack.
    bool StartUp(BackendManager* manager, const std::function<void()>& whileRunning = {}) {
        const auto done = std::make_shared<bool>(false);
        manager->StartRoutine(Ended(manager->LoadingRoutine(), done));
        // whileRunning comes before each step, so its first call sees the state that StartRoutine
        // left, before any frame has passed.
        for (int frame = 0; frame < 20 && !*done; ++frame) {
            if (whileRunning) whileRunning();
            driver.Step();
        }
        return *done;
    }
    // Both parameters are taken by value because a coroutine keeps its own copies across waits;
    // references could outlive the caller's variables. The flag is set only once the inner routine
    // has ended, so it stays false for one that is stopped.
    static engine::Routine Ended(engine::Routine routine, std::shared_ptr<bool> done) {
        co_await std::move(routine);
        *done = true;
    }
    // Works like StartUp for any routine: start is called once to make it, and the result is false
    // if it is still running after 20 frames.
    template <class Start>
    bool RunRoutine(BackendManager* manager, Start start) {
        const auto done = std::make_shared<bool>(false);
        manager->StartRoutine(Ended(start(), done));
        for (int frame = 0; frame < 20 && !*done; ++frame) driver.Step();
        return *done;
    }

    FakeWindows windows;
};

TEST_F(BackendManagerTest, TheFirstStartOffersTheRegistrationOnceAndTheSecondLogsInSilently) {
    BackendManager* first = MakeManager();
    EXPECT_FALSE(StartUp(first)) << "waits for the register window";
    EXPECT_EQ(windows.shown, std::vector<std::string>{"register"});
    // The flag is already set while the window is still open, so the offer is not repeated even if
    // it is never answered.
    EXPECT_TRUE(SaveData::AppData()->RegistrationDisplayed());
    windows.Close(true);
    driver.Step();
    // The fake window signs nobody up, so closing it with true leaves LoginData empty.
    EXPECT_FALSE(first->LoginData) << "the sign-up logged in; the offer itself does not";

    BackendManager* second = MakeManager();
    EXPECT_TRUE(StartUp(second));
    EXPECT_EQ(windows.shown, std::vector<std::string>{"register"});
    ASSERT_TRUE(second->LoginData);
    EXPECT_EQ(BackendClient::LoggedInAccount(), second->LoginData->AccountId);
}

TEST_F(BackendManagerTest, TheSilentLoginIsByCustomIdWhenTheAppSaveHasOneElseByDeviceId) {
    // With the offer marked as made, start-up goes straight to the silent login.
    SaveData::AppData()->SetRegistrationDisplayed(true);
    BackendManager* manager = MakeManager();
    EXPECT_NE(dynamic_cast<BackendAndroidLoginRequest*>(manager->GetLoginRequest().get()), nullptr);
    ASSERT_TRUE(StartUp(manager));
    const std::string byDevice = manager->LoginData->AccountId;

    SaveData::AppData()->SetBackendClientID("custom-1");
    // The request is kept in a local because custom points into it.
    auto request = manager->GetLoginRequest();
    auto* custom = dynamic_cast<BackendCustomLoginRequest*>(request.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->Request().CustomId, "custom-1");
    // Lets an id the backend does not know yet make an account, which the start-up below relies
    // on.
    EXPECT_TRUE(custom->Request().CreateAccount);
    ASSERT_TRUE(StartUp(MakeManager()));
    EXPECT_NE(BackendClient::LoggedInAccount(), byDevice) << "a new custom id makes its own account";
}

TEST_F(BackendManagerTest, AfterAnEmailLoginTheNextStartLogsInToThatAccountByItsNewCustomId) {
    SaveData::AppData()->SetRegistrationDisplayed(true);
    BackendManager* manager = MakeManager();
    ASSERT_TRUE(StartUp(manager));
    const std::string account = manager->LoginData->AccountId;
    bool signedUp = false;
    ASSERT_TRUE(RunRoutine(manager, [&] {
        // Adds the name, address and password to the account of the silent login; the email login
        // below must reach that same AccountId.
        return manager->UserSignUp({"player1", "p@example.com", "secret1"},
                                   [&](BackendAddUsernameLoginRequest& r) { signedUp = r.Success(); });
    }));
    ASSERT_TRUE(signedUp);
    SaveData::AppData()->SetBackendClientID("");

    BackendManager* other = MakeManager();
    bool loggedIn = false;
    ASSERT_TRUE(RunRoutine(other, [&] {
        return other->AuthenticateEmailPassword({"", "p@example.com", "secret1"},
                                                [&](BackendLoginWithEmailRequest& r) { loggedIn = r.Success(); });
    }));
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(other->LoginData->AccountId, account);
    const std::string clientId = SaveData::AppData()->BackendClientID();
    EXPECT_FALSE(clientId.empty());

    // Drops the loaded storages and reads them again with no frame in between, so the id must
    // already be on disk.
    SaveData::ForgetStorages();
    LoadAll();
    EXPECT_EQ(SaveData::AppData()->BackendClientID(), clientId) << "written at once";
    BackendManager* next = MakeManager();
    const auto nextRequest = next->GetLoginRequest();
    auto* byCustomId = dynamic_cast<BackendCustomLoginRequest*>(nextRequest.get());
    ASSERT_NE(byCustomId, nullptr);
    EXPECT_EQ(byCustomId->Request().CustomId, clientId);
    ASSERT_TRUE(StartUp(next));
    EXPECT_EQ(next->LoginData->AccountId, account);
}

// StartUp gives up after 20 frames, so a routine that hangs shows as false. Without internet it
// ends with no login. With internet, a register window that is refused or closed without a sign-up
// still leads to the silent login.
TEST_F(BackendManagerTest, StartUpNeverWaitsForEver) {
    struct Case {
        const char* name;
        bool internet;
        bool canShow;
        bool closeWith;
        bool registered;
        bool loggedIn;
    };
    for (const Case& c : {
             Case{"no internet, no window", false, false, false, false, false},
             Case{"no internet, window closed with false", false, true, false, true, false},
             Case{"register window closed without a sign-up", true, true, false, false, true},
             Case{"no register window", true, false, false, false, true},
         }) {
        SCOPED_TRACE(c.name);
        SaveData::AppData()->SetRegistrationDisplayed(c.registered);
        engine::Application::SetInternetReachability(c.internet
                                                         ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
        windows.canShow = c.canShow;
        BackendManager* manager = MakeManager();
        // The same callback serves every row, since Close does nothing when no window was shown.
        EXPECT_TRUE(StartUp(manager, [&] { windows.Close(c.closeWith); }));
        EXPECT_EQ(manager->LoginData.has_value(), c.loggedIn);
    }
}

TEST_F(BackendManagerTest, EveryFailedRequestOpensTheErrorWindowExceptABannedAccount) {
    SaveData::AppData()->SetRegistrationDisplayed(true);
    for (int code : {BackendError::kAccountBanned, BackendError::kConnectionError, 1001}) {
        // The error is scripted again in each round, for the device id login that is used when the
        // app save has no custom id.
        BackendClient::ScriptError("LoginWithAndroidDeviceID", code, "scripted");
        // The three rounds share one fake, so the codes of the previous round must go first.
        windows.errorCodes.clear();
        BackendManager* manager = MakeManager();
        EXPECT_TRUE(StartUp(manager, [&] { windows.Close(false); }));
        EXPECT_FALSE(manager->LoginData);
        EXPECT_EQ(windows.errorCodes,
                  code == BackendError::kAccountBanned ? std::vector<int>{} : std::vector<int>{code});
    }
}

TEST_F(BackendManagerTest, ARequestShowsTheCommunicationOverlayUntilItsAnswerHasCome) {
    SaveData::AppData()->SetRegistrationDisplayed(true);
    BackendManager* manager = MakeManager();
    std::vector<std::vector<bool>> seen;
    ASSERT_TRUE(StartUp(manager, [&] { seen.push_back(windows.overlay); }));
    ASSERT_TRUE(manager->LoginData);
    ASSERT_GE(seen.size(), 2u);
    // Index 1 is the snapshot taken after one step; the size check above guards the access.
    EXPECT_EQ(seen[1], std::vector<bool>{true}) << "shown while the login waits";
    EXPECT_EQ(windows.overlay, (std::vector<bool>{true, false}));
}

TEST_F(BackendManagerTest, TheCommunicationOverlayGoesAlsoWhenTheWaitingRequestIsStopped) {
    BackendManager* manager = MakeManager();
    manager->StartRoutine(manager->SilentLogin(nullptr));
    // StartRoutine runs the routine at once up to its first wait, so the overlay is on before any
    // frame has passed.
    EXPECT_EQ(windows.overlay, std::vector<bool>{true});
    // Destroying the scene object stops the routine in the middle of its wait. The overlay must
    // still be taken down, though no answer was handled.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    driver.Step();
    EXPECT_EQ(windows.overlay, (std::vector<bool>{true, false}));
}

TEST_F(BackendManagerTest, TheMigrationAndFindDataWindowsAnswerFalseAtOnceWhenTheyCannotBeShown) {
    for (bool canShow : {true, false}) {
        windows.canShow = canShow;
        std::vector<bool> answers;
        EXPECT_EQ(migration->DisplayMigrationWindow({}, [&](bool ok) { answers.push_back(ok); }), canShow);
        EXPECT_EQ(migration->DisplayFindDataWindow([&](bool ok) { answers.push_back(ok); }), canShow);
        // A shown window keeps its callback, so there is no answer yet. A refused one gives two:
        // the fake drops the callback, so each false comes from the migration manager itself.
        EXPECT_EQ(answers, (canShow ? std::vector<bool>{} : std::vector<bool>{false, false}));
    }
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"migration", "find data"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
