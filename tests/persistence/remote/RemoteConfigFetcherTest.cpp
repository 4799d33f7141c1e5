/*
 * Follows remote values from the server answer through fetch and activation to the places that
 * read them: direct lookups, waiting callbacks, bound asset fields, RemoteConfigField and the
 * table's overrides. Each test prepares the server values and defaults before Fetch and then steps
 * the frame driver, since nothing arrives within the Fetch call itself. The fetcher is used
 * through static calls, so its state is shared by everything within one world.
 */
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigField.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "tests/persistence/remote/RemoteTestWorld.h"

#include "engine/core/Log.h"

#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace remote_config_fetcher_test {

using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::TaskStatus;
using quarnis::FetchState;
using quarnis::RemoteConfigFetcher;
using quarnis::RemoteConfigField;
using quarnis::RemoteConfigValueUpdater;
using quarnis::RemoteDataValue;
using quarnis::RemoteUpdateResolveResult;

// An asset with one bound int field, overwritten only on Success; it logs each refresh.
class BoundAsset : public engine::Asset, public quarnis::IRemoteConfigUpdatable {
public:
    int field = 10;
    RemoteConfigValueUpdater binding;
    std::vector<std::string>* log = nullptr;

    void OnRemoteUpdate() override {
        if (log) log->push_back("update");
        // The callback receives a value along with every result, so the result has to be tested
        // before the field is written. Without that test a missing key could replace the 10.
        binding.UpdateValue<int>([this](const int& value, RemoteUpdateResolveResult result) {
            if (result == RemoteUpdateResolveResult::Success) field = value;
        });
    }
};

class RemoteConfigFetcherTest : public quarnis::test::RemoteTestWorld {
protected:
    // Runs the fetch to its end: the fetch and the activation each continue a frame later.
    void FetchToEnd() {
        RemoteConfigFetcher::Fetch();
        // The bound of four frames keeps a fetch that does not finish from hanging the test. The
        // assertion after the loop leaves just this helper, not the test that called it.
        for (int i = 0; i < 4 && !RemoteConfigFetcher::IsFetchFinished(); ++i) driver.Step();
        ASSERT_TRUE(RemoteConfigFetcher::IsFetchFinished());
    }
};

TEST_F(RemoteConfigFetcherTest, GetValueWaitsForTheFetchAndAnswersAtOnceAfterIt) {
    AppServices::SetServerValues({{"x", "7"}});
    std::vector<std::string> calls;
    // Before the fetch has ended the callback is stored and the call returns false. The first step
    // completes the fetch and the second the activation, and it is then that the callback gets 7.
    const bool early = RemoteConfigFetcher::GetValue(
        "x", [&](const RemoteDataValue& v) { calls.push_back("early " + v.StringValue()); });
    EXPECT_FALSE(early);
    RemoteConfigFetcher::Fetch();
    EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Fetching);
    driver.Step();
    EXPECT_TRUE(calls.empty());
    driver.Step();
    EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Successful);
    EXPECT_EQ(calls, (std::vector<std::string>{"early 7"}));

    bool calledBeforeReturn = false;
    const bool late = RemoteConfigFetcher::GetValue("x", [&](const RemoteDataValue&) { calledBeforeReturn = true; });
    EXPECT_TRUE(late);
    EXPECT_TRUE(calledBeforeReturn);
}

TEST_F(RemoteConfigFetcherTest, FailedFetchOrActivationTakesTheDefaults) {
    for (const bool failFetch : {true, false}) {
        // Each pass needs its own table, because SetDefault appends a pair and does not replace an
        // earlier one.
        ResetWorld();
        SetDefault("x", "3");
        AppServices::SetServerValues({{"x", "9"}});
        if (failFetch)
            AppServices::SetFetchOutcome(TaskStatus::Faulted);
        else
            AppServices::SetActivateOutcome(TaskStatus::Canceled);
        FetchToEnd();
        EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Failed);
        // The server offers 9, yet a failure at either stage falls back to the default of 3.
        // GetAllValues stays empty, so defaults do not pass for a fetched set.
        EXPECT_EQ(RemoteConfigFetcher::GetValueImmediately("x").IntValue(), 3);
        EXPECT_FALSE(RemoteConfigFetcher::GetAllValues().has_value());
    }
}

TEST_F(RemoteConfigFetcherTest, ServerValuesReplaceTheDefaultsAndBlankTextsAreSkipped) {
    SetDefault("x", "3");
    SetDefault("y", "4");
    AppServices::SetServerValues({{"x", "8"}, {"blank", "  "}});
    FetchToEnd();
    EXPECT_EQ(RemoteConfigFetcher::GetValueImmediately("x").IntValue(), 8);
    // A successful fetch replaces the whole set and does not merge it: y has a default of 4 but is
    // missing on the server, so it has no value afterwards.
    EXPECT_FALSE(RemoteConfigFetcher::GetValueImmediately("y").HasValue());
    EXPECT_FALSE(RemoteConfigFetcher::GetValueImmediately("blank").HasValue());
}

TEST_F(RemoteConfigFetcherTest, ABoundFieldIsOverwrittenOnlyOnSuccess) {
    std::vector<std::string> log;
    auto bound = std::make_shared<BoundAsset>();
    bound->log = &log;
    bound->binding.RemoteId = "cfg";
    bound->binding.RemoteKeyTree = {"level", "value"};
    auto unbound = std::make_shared<BoundAsset>();
    unbound->binding.RemoteId = "cfg";
    unbound->binding.RemoteKeyTree = {"level", "missing"};
    auto blankId = std::make_shared<BoundAsset>();
    auto wrongType = std::make_shared<BoundAsset>();
    wrongType->binding.RemoteId = "cfg";
    wrongType->binding.RemoteKeyTree = {"level", "name"};
    // The four assets differ in one point each: a path that leads to 42, a path with no entry, an
    // empty id, and a path to the text "high" that cannot be read as int. The last three must keep
    // 10.
    table->UpdatedAssets = {bound, unbound, blankId, wrongType};
    AppServices::SetServerValues({{"cfg", R"({"level":{"value":42,"name":"high"}})"}});
    engine::LogCapture capture;
    FetchToEnd();
    // Just the first asset was given the log, so a single entry means that it was refreshed once
    // for the whole fetch.
    EXPECT_EQ(log, (std::vector<std::string>{"update"}));
    EXPECT_EQ(bound->field, 42);
    EXPECT_EQ(unbound->field, 10);
    EXPECT_EQ(blankId->field, 10);
    EXPECT_EQ(wrongType->field, 10);
}

TEST_F(RemoteConfigFetcherTest, AFieldReadBeforeTheFetchKeepsItsDefaultForTheRun) {
    AppServices::SetServerValues({{"n", "5"}});
    RemoteConfigField<int> early("n", [] { return 1; });
    RemoteConfigField<int> late("n", [] { return 1; });
    RemoteConfigField<int> blank(" ", [] { return 2; });
    // This first read fixes the field at its default of 1, and the 5 that arrives later does not
    // change it. The second field has the same key but is first read after the fetch, so it gets
    // 5.
    EXPECT_EQ(early.Value(), 1);
    FetchToEnd();
    EXPECT_EQ(early.Value(), 1);
    EXPECT_EQ(late.Value(), 5);
    EXPECT_EQ(blank.Value(), 2);
}

TEST_F(RemoteConfigFetcherTest, OverridesAreCollectedButNotConsulted) {
    AppServices::SetServerValues(
        {{"debug_overrides", R"({"a":"1","b":2,"c":" "})"}, {"speed_TEST", "9"}, {"speed", "3"}});
    FetchToEnd();
    const auto& overrides = table->OverrideValues();
    // Two entries come from the JSON under debug_overrides, where c is dropped as blank and the
    // number 2 becomes text. The third comes from speed_TEST, stored without its suffix. A normal
    // lookup of speed still gives the server's 3, not 9.
    ASSERT_EQ(overrides.size(), 3u);
    EXPECT_EQ(overrides.at("a").StringValue(), "1");
    EXPECT_EQ(overrides.at("b").StringValue(), "2");
    EXPECT_EQ(overrides.at("speed").StringValue(), "9");
    EXPECT_EQ(RemoteConfigFetcher::GetValueImmediately("speed").IntValue(), 3);
}

} // namespace remote_config_fetcher_test
