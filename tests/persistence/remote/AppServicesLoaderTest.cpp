/*
 * Drives the app services loader and the fetcher initializer on one scene object and checks the
 * state they leave the remote config fetcher in. A test first sets the SDK's answers through the
 * static AppServices calls, then RunStep starts both routines and steps the frames. An unusable
 * SDK must end the fetch as Failed so that defaults are served, while a usable one leads to one
 * fetch and then the removal of the object.
 */
#include "persistence/remote/AppServicesLoader.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigFetcherInitializer.h"

#include "tests/persistence/remote/RemoteTestWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace app_services_loader_test {

using base::runtime::TimeSpan;
using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::DependencyStatus;
using platform::sdk::appservices::TaskStatus;
using quarnis::AppServicesLoader;
using quarnis::FetchState;
using quarnis::RemoteConfigFetcher;
using quarnis::RemoteConfigFetcherInitializer;

class AppServicesLoaderTest : public quarnis::test::RemoteTestWorld {
protected:
    // The base constructor also calls BuildWorld, but virtual calls there do not reach this class
    // yet, so the first loader has to be added here. Later resets do reach the override below.
    AppServicesLoaderTest() { AddLoader(); }
    void BuildWorld() override {
        RemoteTestWorld::BuildWorld();
        AddLoader();
    }
    void AddLoader() {
        loaderObject = engine::SceneObject::Create("AppServices");
        loader = loaderObject->AddComponent<AppServicesLoader>();
        initializer = loaderObject->AddComponent<RemoteConfigFetcherInitializer>();
        loader->DependentComponents.emplace_back(initializer);
    }

    // Starts both parts of the step the way the staged loader does, with the answer already in.
    void RunStep(int frames) {
        loader->StartRoutine(loader->LoadingRoutine());
        AppServices::WaitForDependencyCheck();
        loader->StartRoutine(loader->AsyncLoadingRoutine());
        driver.Run(frames);
    }

    // The tests ask this reference whether the object still exists. The two raw pointers below
    // must not be used once the object is gone; AddLoader sets all three anew.
    engine::Ref<engine::SceneObject> loaderObject;
    AppServicesLoader* loader = nullptr;
    RemoteConfigFetcherInitializer* initializer = nullptr;
};

TEST_F(AppServicesLoaderTest, UnavailableSdkInitialisesNothingKeepsTheObjectAndFinishesTheFetcher) {
    struct Case {
        TaskStatus check;
        DependencyStatus status;
        bool throws;
    };
    // The faulted and canceled cases carry the status Available on purpose: a check that did not
    // run to completion must not be believed, whatever status comes with it.
    for (const Case& c : std::vector<Case>{{TaskStatus::RanToCompletion, DependencyStatus::UnavailableMissing, false},
                                           {TaskStatus::Faulted, DependencyStatus::Available, false},
                                           {TaskStatus::Canceled, DependencyStatus::Available, false},
                                           {TaskStatus::RanToCompletion, DependencyStatus::Available, true}}) {
        AppServices::SetDependencyAnswer(c.check, c.status);
        AppServices::SetCheckThrows(c.throws);
        SetDefault("x", "3");
        engine::LogCapture log;
        RunStep(3);
        EXPECT_EQ(loader->GetLoadingProgress(), 1.0f);
        EXPECT_NE(*loader->Status(), DependencyStatus::Available);
        EXPECT_TRUE(AppServices::FetchRequests().empty());
        EXPECT_NE(loaderObject.Get(), nullptr);
        EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Failed);
        EXPECT_EQ(RemoteConfigFetcher::GetValueImmediately("x").IntValue(), 3);

        ResetWorld();
    }
}

TEST_F(AppServicesLoaderTest, ProgressIsZeroUntilTheAnswerArrives) {
    EXPECT_EQ(loader->GetLoadingProgress(), 0.0f);
    EXPECT_FALSE(loader->Status().has_value());
}

TEST_F(AppServicesLoaderTest, AvailableSdkFetchesWithTheCacheAgeOfTheVersionAndThenGoes) {
    for (const bool firstOpen : {true, false}) {
        game->firstOpen = firstOpen;
        AppServices::SetServerValues({{"x", "5"}});
        RunStep(2);
        // The fetch and the activation each take a frame; the object goes a frame after its components.
        EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Successful);
        EXPECT_NE(loaderObject.Get(), nullptr);
        driver.Run(2);
        EXPECT_EQ(loaderObject.Get(), nullptr);
        const std::vector<std::optional<TimeSpan>> requests = AppServices::FetchRequests();
        ASSERT_EQ(requests.size(), 1u);
        // A first open in this version asks for a cache age of zero, so cached values do not count
        // as fresh. Otherwise no age is passed, which is recorded as an empty optional.
        const std::optional<TimeSpan> expected = firstOpen ? std::optional(TimeSpan::Zero) : std::nullopt;
        EXPECT_EQ(requests[0], expected);

        ResetWorld();
    }
}

} // namespace app_services_loader_test
