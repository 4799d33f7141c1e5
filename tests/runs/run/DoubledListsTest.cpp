/*
 * Checks how the doubled currency and rarity lists authored on the run service give way to remote
 * config values. The fixture registers the currencies and the remote table as global data. A test
 * then writes JSON into the table, calls Load to point both lists at children of it and start the
 * loading routine, and lets RemoteConfigFetcher report that it has finished. Until that moment the
 * authored lists stay in force.
 */
#include "runs/run/GameLevelManager.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyDefinitions.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A run service whose doubled lists are bound to children of the remote value "doubled".
class DoubledListsTest : public SaveDataTest {
protected:
    DoubledListsTest() {
        gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        gold->SetUniqueID("Gold");
        gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        gems->SetUniqueID("Diamond");
        auto currencies = engine::Asset::CreateInstance<CurrencyDefinitions>();
        // Both currencies are registered, so the id Gold in a remote list can be resolved to this
        // very object.
        currencies->Definitions() = {gold, gems};
        GlobalData::RegisterData(currencies);
        table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        GlobalData::RegisterData(table);
        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
        levels->_DestroyProtectionType = DestroyProtectionType::None;
        // Diamond and Rare appear in none of the remote lists below, so a result shows which
        // source it came from.
        levels->doubledCurrencies = {gems};
        levels->doubledRarities = {"Rare"};
    }

    // Binds both lists, starts the routine and steps it once, which leaves it waiting for the
    // fetch. The tests fill the table's default values before calling this.
    void Load(std::vector<std::string> currencyKeys, std::vector<std::string> rarityKeys) {
        levels->remoteDoubledCurrencies.RemoteId = "doubled";
        levels->remoteDoubledCurrencies.RemoteKeyTree = std::move(currencyKeys);
        levels->remoteDoubledRarities.RemoteId = "doubled";
        levels->remoteDoubledRarities.RemoteKeyTree = std::move(rarityKeys);
        levels->StartRoutine(levels->LoadingRoutine());
        driver.Step();
    }

    std::shared_ptr<CurrencyDefinitionInt> gold, gems;
    std::shared_ptr<RemoteConfigGlobalData> table;
    GameLevelManager* levels = nullptr;
};

TEST_F(DoubledListsTest, RemoteListsReplaceTheAuthoredOnesOnceTheFetchHasFinished) {
    table->DefaultValues = {{"doubled", R"({"coins":["Gold"],"rarities":["Epic","Legendary"],"none":[]})"}};
    Load({"coins"}, {"rarities"});
    // Read while the fetch is still open, so the authored Diamond is expected although the table
    // already holds Gold.
    EXPECT_EQ(levels->DoubledCurrencies(), (std::vector<std::shared_ptr<CurrencyDefinitionInt>>{gems}));
    RemoteConfigFetcher::FinishWithoutFetch();
    // No driver step lies between finishing the fetch and this check, so the new lists have to be
    // visible straight away.
    EXPECT_EQ(levels->DoubledCurrencies(), (std::vector<std::shared_ptr<CurrencyDefinitionInt>>{gold}));
    EXPECT_EQ(levels->DoubledRarities(), (std::vector<std::string>{"Epic", "Legendary"}));
}

TEST_F(DoubledListsTest, AnEmptyRemoteListEmptiesTheAuthoredOne) {
    // An empty array is a real value, unlike an absent one, and so it clears the list.
    table->DefaultValues = {{"doubled", R"({"none":[]})"}};
    Load({"none"}, {"none"});
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_TRUE(levels->DoubledCurrencies().empty());
    EXPECT_TRUE(levels->DoubledRarities().empty());
}

TEST_F(DoubledListsTest, AMissingOrNullRemoteValueKeepsTheAuthoredLists) {
    // Covers two ways of having no value: the key "absent" does not exist in the object, while
    // "nothing" exists but holds null.
    table->DefaultValues = {{"doubled", R"({"nothing":null})"}};
    Load({"absent"}, {"nothing"});
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(levels->DoubledCurrencies(), (std::vector<std::shared_ptr<CurrencyDefinitionInt>>{gems}));
    EXPECT_EQ(levels->DoubledRarities(), (std::vector<std::string>{"Rare"}));
}

TEST_F(DoubledListsTest, AnUnreadableRemoteValueKeepsTheAuthoredListsAndIsLogged) {
    // An object sits where a list is expected, so neither binding can be read as one.
    table->DefaultValues = {{"doubled", R"({"word":{"a":1}})"}};
    Load({"word"}, {"word"});
    // Capturing starts after Load, so the message found below comes from finishing the fetch.
    engine::LogCapture capture;
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(levels->DoubledCurrencies(), (std::vector<std::shared_ptr<CurrencyDefinitionInt>>{gems}));
    EXPECT_EQ(levels->DoubledRarities(), (std::vector<std::string>{"Rare"}));
    EXPECT_TRUE(capture.Contains("cannot be read"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
