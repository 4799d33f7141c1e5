// The backend's start-up login against the SDK stand-in, with the shipped error window: a scripted
// failure of the login is shown with its message and the connection caption, and proceeding ends the
// login step without an account.
#include "menus/windows/BackendErrorWindowController.h"

#include "tests/engine/TempPath.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "view/backend/BackendWindows.h"

#include "persistence/backend/BackendManager.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendError.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::backend::BackendClient;
using platform::sdk::backend::BackendError;

class ShippedBackendError : public RunWindowFixtureOf<SaveDataTest> {
protected:
    ShippedBackendError()
        : RunWindowFixtureOf<SaveDataTest>(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets"),
          backendFolder(engine::testing::MakeUniqueTempFolder("quarnis-backend")) {
        BackendClient::SetFolder(backendFolder.string());
        LoadAll();
        SaveData::AppData()->SetRegistrationDisplayed(true);
        auto* windows = engine::SceneObject::Create("BackendWindows")->AddComponent<BackendWindows>();
        windows->errorWindowDefinition = engine::Resources::Load<WindowDefinition>("Windows/Definitions/BackendError");
        backend = engine::SceneObject::Create("Backend")->AddComponent<BackendManager>();
        backend->_DestroyProtectionType = DestroyProtectionType::None;
    }
    ~ShippedBackendError() override {
        BackendClient::SetFailAll(0);
        BackendClient::SetFolder("");
        std::error_code error;
        std::filesystem::remove_all(backendFolder, error);
    }

    std::filesystem::path backendFolder;
    BackendManager* backend = nullptr;
};

TEST_F(ShippedBackendError, AFailedStartUpLoginShowsTheErrorWindowAndProceedingEndsTheStep) {
    BackendClient::SetFailAll(BackendError::kConnectionError, "The server cannot be reached");
    backend->StartRoutine(backend->LoadingRoutine());
    BackendErrorWindowController* window = nullptr;
    for (int i = 0; i < 20 && window == nullptr; ++i) {
        driver.Step();
        window = engine::SceneObject::FindObjectOfType<BackendErrorWindowController>();
    }
    ASSERT_NE(window, nullptr);
    driver.Run(3);
    EXPECT_EQ(window->_message->GetText(), "The server cannot be reached");
    EXPECT_TRUE(window->_buttonTextToggler->State());
    EXPECT_FALSE(backend->LoginData.has_value());
    window->OKBtn->OnClick().Invoke();
    EXPECT_FALSE(window->OKBtn->GetSceneObject()->ActiveSelf());
    driver.Run(3);
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<BackendErrorWindowController>(), nullptr);
    EXPECT_EQ(Service<BackendManager>(), backend) << "the login step has ended";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
