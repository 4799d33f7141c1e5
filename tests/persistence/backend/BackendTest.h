#pragma once
// The clean slate of the backend tests: a loaded save data on a fresh data folder, the backend fake
// on a folder of its own, a migration service, and helpers that run a deferred routine to its end on
// the headless driver's frames.

#include "persistence/backend/BackendCustomLoginRequest.h"
#include "persistence/backend/BackendMigrationManager.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "platform/sdk/backend/BackendClient.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quarnis::test {

class BackendTest : public SaveDataTest {
protected:
    BackendTest() : backendFolder(engine::testing::MakeUniqueTempFolder("quarnis-backend")) {
        platform::sdk::backend::BackendClient::SetFolder(backendFolder.string());
        LoadAll();
        migration = engine::SceneObject::Create("Migration")->AddComponent<BackendMigrationManager>();
    }
    ~BackendTest() override {
        std::error_code error;
        std::filesystem::remove_all(backendFolder, error);
    }

    // Runs the routine on the migration service until its callback has answered (at most 100 frames).
    std::optional<bool> Run(const std::function<engine::Routine(BackendMigrationManager::Callback)>& start) {
        std::optional<bool> answer;
        migration->StartRoutine(start([&answer](bool ok) { answer = ok; }));
        for (int frame = 0; frame < 100 && !answer; ++frame) driver.Step();
        return answer;
    }

    static engine::Routine LogIn(std::string customId, std::string* accountId) {
        platform::sdk::backend::LoginWithCustomIDRequest login;
        login.CreateAccount = true;
        login.CustomId = std::move(customId);
        BackendCustomLoginRequest request(std::move(login));
        engine::Routine sent = request.SendRequest();
        co_await std::move(sent);
        if (request.Result()) *accountId = request.Result()->AccountId;
    }
    // Logs in to the backend account of the custom id (made when new); its account id.
    std::string LogInAs(const std::string& customId) {
        std::string accountId;
        migration->StartRoutine(LogIn(customId, &accountId));
        for (int frame = 0; frame < 10 && accountId.empty(); ++frame) driver.Step();
        EXPECT_FALSE(accountId.empty());
        return accountId;
    }

    std::filesystem::path backendFolder;
    BackendMigrationManager* migration = nullptr;
};

} // namespace quarnis::test
