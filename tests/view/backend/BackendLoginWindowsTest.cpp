// The start-up login's windows pressed through the UI, with a window service and, without one, from
// their templates: the registration offer with its validity marks, the e-mail log-in, the no-internet
// window, and the overlays shown while the backend works.

#include "tests/view/backend/BackendWindowsTest.h"
#include "tests/view/hub/HubLoading.h"

#include "view/backend/InternetNeededWindowController.h"
#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "platform/sdk/backend/BackendClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::backend::BackendClient;

// Open() goes through the service pointer, so StartWindowService() must have run before it.
// Instance() searches the canvas and needs no service.
class BackendLoginWindowsTest : public BackendWindowsTest {
protected:
    // Starts the backend's loading routine, the start-up login; it registers the service when it ends.
    void StartUp() {
        backend = engine::SceneObject::Create("Backend")->AddComponent<BackendManager>();
        backend->_DestroyProtectionType = DestroyProtectionType::None;
        backend->StartRoutine(backend->LoadingRoutine());
        // Two frames bring the routine to its first window, which the tests look up straight after
        // this call.
        Steps(2);
    }
    // Compares with this very manager and not just with null, since a test may start several
    // managers one after the other.
    bool StartUpEnded() const { return Service<BackendManager>() == backend; }

    // The open window of that definition (through the window service), or none.
    engine::SceneObject* Open(const std::string& id) const {
        for (const auto& record : service->OpenedWindows()) {
            if (record->WindowDefinition()->ID == id) return record->RootSceneObject();
        }
        return nullptr;
    }
    // The instance of that template under the windows' root (without a window service), or none.
    engine::SceneObject* Instance(const std::string& name) const {
        // An instance carries its template's name plus a suffix, as in "RegisterWindow(Clone)".
        // One that is still found but already destroyed counts as gone.
        engine::Transform* found = screen->GetTransform()->Find(name + "(Clone)");
        return found != nullptr && !found->GetSceneObject()->IsDestroyed() ? found->GetSceneObject() : nullptr;
    }
    static void NoInternet() {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    static void Internet() {
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // An account that can log in by e-mail; this device forgets its client id afterwards.
    std::string AccountWithEmail() {
        // The account is first made by a silent login under its own custom id, and the sign-up
        // then adds the name, e-mail and password to it.
        StartBackend("first-device");
        bool done = false;
        backend->StartRoutine(backend->UserSignUp({"player1", "p@example.com", "secret1"},
                                                  [&done](BackendAddUsernameLoginRequest&) { done = true; }));
        EXPECT_TRUE(StepUntil([&] { return done; }));
        // Copied out before the manager that holds LoginData is destroyed on the next line. The
        // manager has to go so that a later StartUp() works with a fresh one.
        const std::string account = backend->LoginData->AccountId;
        engine::Object::DestroyImmediate(backend->GetSceneObject());
        SaveData::AppData()->SetBackendClientID("");
        return account;
    }
};

TEST_F(BackendLoginWindowsTest, TheRegistrationOfferMarksEachInputAndSignsUpOnlyWhenAllThreeAreValid) {
    StartWindowService();
    SaveData::AppData()->SetRegistrationDisplayed(false);
    StartUp();
    engine::SceneObject* window = Open("RegisterWindow");
    ASSERT_NE(window, nullptr);
    // No input is marked before the player has typed into it.
    for (const char* input : {"Username", "Email", "Password"}) {
        EXPECT_FALSE(Shown(window, std::string(input) + "/Valid")) << input;
    }
    struct Case {
        const char* input;
        const char* text;
        bool valid;
    };
    // The cases run in order on one window and leave their texts behind. Username and Email end up
    // valid while Password keeps "12345", so the first Submit below meets exactly one bad input.
    for (const Case& c :
         {Case{"Username", "ab", false}, Case{"Email", "p@example.com.", false}, Case{"Password", "12345", false},
          Case{"Username", "player1", true}, Case{"Email", "p@example.com", true}}) {
        SCOPED_TRACE(std::string(c.input) + " '" + c.text + "'");
        Type(window, c.input, c.text);
        EXPECT_TRUE(Shown(window, std::string(c.input) + "/Valid"));
        // Exactly one of the two marks may show: "ab" gives Wrong without Ok, "player1" gives Ok
        // without Wrong.
        EXPECT_EQ(Shown(window, std::string(c.input) + "/Valid/Ok"), c.valid);
        EXPECT_EQ(Shown(window, std::string(c.input) + "/Valid/Wrong"), !c.valid);
    }
    Tap(window, "Submit");
    // A fixed number of frames, because nothing is expected to change; a sign-up started by
    // mistake gets time to close the window or store an id.
    Steps(5);
    EXPECT_EQ(Open("RegisterWindow"), window) << "the password is still too short";
    EXPECT_TRUE(SaveData::AppData()->BackendClientID().empty());

    // The other two inputs still hold their valid texts, so this one change makes the form
    // complete.
    Type(window, "Password", "secret1");
    Tap(window, "Submit");
    ASSERT_TRUE(StepUntil([&] { return StartUpEnded(); }));
    EXPECT_EQ(Open("RegisterWindow"), nullptr);
    EXPECT_FALSE(SaveData::AppData()->BackendClientID().empty());
    EXPECT_TRUE(SaveData::AppData()->RegistrationDisplayed());
}

TEST_F(BackendLoginWindowsTest, NotNowEndsTheOfferWithASilentLogin) {
    StartWindowService();
    SaveData::AppData()->SetRegistrationDisplayed(false);
    StartUp();
    engine::SceneObject* window = Open("RegisterWindow");
    ASSERT_NE(window, nullptr);
    Tap(window, "NotNow");
    ASSERT_TRUE(StepUntil([&] { return StartUpEnded(); }));
    EXPECT_EQ(Open("RegisterWindow"), nullptr);
    ASSERT_TRUE(backend->LoginData);
    // Compares the client's own session with the manager's record, so that the login is seen on
    // both sides.
    EXPECT_EQ(BackendClient::LoggedInAccount(), backend->LoginData->AccountId);
}

TEST_F(BackendLoginWindowsTest, TheLogInWindowShowsTheBackendsMessageAndClosesOnceLoggedIn) {
    // The account has to exist before this start-up, and the device must no longer know it, so
    // that the e-mail is the way back to it.
    const std::string account = AccountWithEmail();
    StartWindowService();
    SaveData::AppData()->SetRegistrationDisplayed(false);
    StartUp();
    engine::SceneObject* offer = Open("RegisterWindow");
    ASSERT_NE(offer, nullptr);
    Tap(offer, "LogIn");
    engine::SceneObject* logIn = Open("BackendLogIn");
    ASSERT_NE(logIn, nullptr);
    EXPECT_EQ(Label(logIn, "Error"), "");

    Type(logIn, "Email", "p@example.com");
    Type(logIn, "Password", "wrong-one");
    Tap(logIn, "Submit");
    // The label was checked to be empty above, so the first text in it is the answer to this
    // request.
    EXPECT_TRUE(StepUntil([&] { return !Label(logIn, "Error").empty(); }));
    EXPECT_EQ(Label(logIn, "Error"), "Invalid email address or password");
    EXPECT_EQ(Open("BackendLogIn"), logIn);
    // The failed request also opens the error window over it; the player closes that first.
    engine::SceneObject* error = Open("InternetNeeded");
    ASSERT_NE(error, nullptr);
    Tap(error, "Connect");
    ASSERT_TRUE(StepUntil([&] { return Open("InternetNeeded") == nullptr; }));

    // The failed attempt left the window open with the e-mail still typed in, so the password
    // alone is replaced.
    Type(logIn, "Password", "secret1");
    Tap(logIn, "Submit");
    ASSERT_TRUE(StepUntil([&] { return Open("BackendLogIn") == nullptr; }));
    ASSERT_TRUE(backend->LoginData);
    // The same id as before shows that the log-in reached the earlier account and did not make a
    // new one.
    EXPECT_EQ(backend->LoginData->AccountId, account);
    EXPECT_FALSE(SaveData::AppData()->BackendClientID().empty()) << "the next start logs in by it";
}

TEST_F(BackendLoginWindowsTest, TheNoInternetWindowLetsTheStartUpGoOnOnceConnectedOrWithoutAnAccountOnBack) {
    // Both ways of leaving the window run on one fixture, so each pass has to set up again what
    // the one before it changed.
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "connect");
        // The service is started in the first pass and kept for the second.
        if (service == nullptr) StartWindowService();
        // Needed in each pass: the connect pass ends with the internet back on.
        NoInternet();
        StartUp();
        engine::SceneObject* window = Open("InternetNeeded");
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(Shown(window, "Fail"));
        if (back) {
            // The back key is handed straight to the controller, and the device stays offline for
            // the rest of this pass.
            window->GetComponent<InternetNeededWindowController>()->HandleBackKeyPress();
        } else {
            Tap(window, "Connect");
            // A tap while still offline shows the failure and keeps the same window, so the player
            // can try again.
            EXPECT_TRUE(Shown(window, "Fail"));
            EXPECT_EQ(Label(window, "Error"), "No internet connection");
            EXPECT_EQ(Open("InternetNeeded"), window);
            Internet();
            Tap(window, "Connect");
        }
        ASSERT_TRUE(StepUntil([&] { return StartUpEnded(); }));
        EXPECT_EQ(Open("InternetNeeded"), nullptr);
        // Connecting ends with an account, the back key without one.
        EXPECT_EQ(backend->LoginData.has_value(), !back);
        // Removes this pass's manager, so the next StartUp() begins with no login left over.
        engine::Object::DestroyImmediate(backend->GetSceneObject());
    }
}

TEST_F(BackendLoginWindowsTest, WithoutAWindowServiceTheWindowsComeFromTheirTemplatesAndGoOnceAnswered) {
    // Being offline puts the error window first; the registration offer follows in the same
    // start-up once the connection is back.
    NoInternet();
    SaveData::AppData()->SetRegistrationDisplayed(false);
    StartUp();
    engine::SceneObject* error = Instance("InternetNeeded");
    ASSERT_NE(error, nullptr);
    // The connection must be back before the tap, or the window would stay and show its failure
    // text.
    Internet();
    Tap(error, "Connect");
    Steps(1);
    EXPECT_EQ(Instance("InternetNeeded"), nullptr);

    // Looked up after a single frame: answering the error window is enough for the routine to go
    // on to the offer.
    engine::SceneObject* offer = Instance("RegisterWindow");
    ASSERT_NE(offer, nullptr);
    Type(offer, "Username", "player1");
    Type(offer, "Email", "p@example.com");
    Type(offer, "Password", "secret1");
    Tap(offer, "Submit");
    ASSERT_TRUE(StepUntil([&] { return StartUpEnded(); }));
    EXPECT_EQ(Instance("RegisterWindow"), nullptr);
    EXPECT_FALSE(SaveData::AppData()->BackendClientID().empty());
}

TEST_F(BackendLoginWindowsTest, WithoutAWindowServiceNotNowEndsTheOfferWithASilentLogin) {
    SaveData::AppData()->SetRegistrationDisplayed(false);
    StartUp();
    engine::SceneObject* offer = Instance("RegisterWindow");
    ASSERT_NE(offer, nullptr);
    Tap(offer, "NotNow");
    ASSERT_TRUE(StepUntil([&] { return StartUpEnded(); }));
    EXPECT_EQ(Instance("RegisterWindow"), nullptr);
    EXPECT_TRUE(backend->LoginData);
}

TEST_F(BackendLoginWindowsTest, WithoutAWindowServiceTheLogInWindowGoesOnceLoggedInAndClosesWithFalse) {
    const std::string account = AccountWithEmail();
    SaveData::AppData()->SetRegistrationDisplayed(false);
    StartUp();
    engine::SceneObject* offer = Instance("RegisterWindow");
    ASSERT_NE(offer, nullptr);
    Tap(offer, "LogIn");
    engine::SceneObject* logIn = Instance("BackendLogIn");
    ASSERT_NE(logIn, nullptr);
    // Closes the log-in window alone. The offer below it stays, which is why its LogIn button can
    // be tapped again further down.
    Tap(logIn, "Close");
    Steps(1);
    EXPECT_EQ(Instance("BackendLogIn"), nullptr) << "closed without a log-in";
    EXPECT_FALSE(backend->LoginData);

    Tap(offer, "LogIn");
    // The pointer has to be fetched again, since the first instance is gone and the second tap
    // made another.
    logIn = Instance("BackendLogIn");
    ASSERT_NE(logIn, nullptr);
    Type(logIn, "Email", "p@example.com");
    Type(logIn, "Password", "secret1");
    Tap(logIn, "Submit");
    ASSERT_TRUE(StepUntil([&] { return Instance("BackendLogIn") == nullptr; }));
    ASSERT_TRUE(backend->LoginData);
    EXPECT_EQ(backend->LoginData->AccountId, account);
    EXPECT_NE(Instance("RegisterWindow"), nullptr) << "the offer stays until the player answers it";
}

TEST_F(BackendLoginWindowsTest, WithNoWayToShowAWindowTheStartUpEndsWithoutAnAccount) {
    // With these templates cleared and no window service started, neither the error window nor the
    // offer can be shown by either route.
    windows->errorWindowTemplate = nullptr;
    windows->registerWindowTemplate = nullptr;
    NoInternet();
    StartUp();
    ASSERT_TRUE(StepUntil([&] { return StartUpEnded(); }));
    EXPECT_FALSE(backend->LoginData);
    // No child under the canvas means that no window or overlay was left behind.
    EXPECT_EQ(screen->GetTransform()->ChildCount(), 0u);
}

TEST_F(BackendLoginWindowsTest, TheOverlaysAreShownWhileTheBackendWorks) {
    auto* hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    hub->_DestroyProtectionType = DestroyProtectionType::None;
    engine::SceneObject* communication = engine::SceneObject::Create("Communication");
    // Hidden before the hub gets it, so that seeing it active later means something switched it
    // on.
    communication->SetActive(false);
    hub->communicationOverlay = communication;
    LoadHub(*hub, driver);
    StartBackend("client-a");

    bool done = false;
    // One sample per frame for each overlay, taken before the frame is stepped; the first pair
    // shows the state right after StartRoutine returned.
    std::vector<bool> connecting;
    std::vector<bool> communicating;
    backend->StartRoutine(backend->UserSignUp({"player1", "p@example.com", "secret1"},
                                              [&done](BackendAddUsernameLoginRequest&) { done = true; }));
    // The limit of 60 samples ends the loop if the sign-up never answers, and the assertion after
    // it then fails.
    while (!done && connecting.size() < 60) {
        connecting.push_back(windows->ConnectingOverlay() != nullptr);
        communicating.push_back(communication->ActiveSelf());
        driver.Step();
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(connecting.front() && communicating.front()) << "both shown while the sign-up waits";
    // The callback may run before the overlays are taken down, so one more frame passes before
    // they are checked.
    Steps(1);
    // Asks both the accessor and the canvas: the first could be cleared while the instance still
    // stood under the root.
    EXPECT_EQ(windows->ConnectingOverlay(), nullptr);
    EXPECT_EQ(Instance("ConnectingOverlay"), nullptr);
    EXPECT_FALSE(communication->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
