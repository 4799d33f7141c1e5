/*
 * Exercises a pack of ranked offer pools: stepping through a pool's offers, moving to the pool
 * below or above, saving holders as ids, and replacing the pools from a remote list. The fixture
 * makes one holder for each offer and keeps it both in its pool and in a flat list, so results can
 * be compared by pointer as well as by id. The lookup tests ask the pack directly. The saving and
 * remote tests first register the same holders as global data, because text that holds bare ids
 * can only be turned back into holders through that registration.
 */
#include "meta/offers/pooled/SpecialOfferPoolPack.h"
#include "meta/offers/pooled/SpecialOfferHolderDefinitions.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/storage/JsonFileStorageUtils.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A pack with pools L (a, b), H (c, d, e) and an empty pool E above them.
class SpecialOfferPoolPackTest : public engine::test::EngineTest {
protected:
    // The order of the list is the rank of the pools, lowest first, so L has nothing below it and
    // E has nothing above it.
    SpecialOfferPoolPackTest() {
        pack = engine::Asset::CreateInstance<SpecialOfferPoolPack>();
        pack->uniqueID = "pack";
        pack->pools = {Pool("L", {"a", "b"}), Pool("H", {"c", "d", "e"}), Pool("E", {})};
    }
    // Makes a new holder on every call, even for an id used before. An id given to two pools would
    // yield two holders, and Holder() would find just the first.
    SpecialOfferPool Pool(const std::string& id, const std::vector<std::string>& offers) {
        SpecialOfferPool pool{id, {}};
        for (const std::string& offer : offers) {
            auto holder = engine::Asset::CreateInstance<SpecialOfferPooledHolder>();
            holder->SetSaveID(offer);
            holders.push_back(holder);
            pool.offers.push_back(holder);
        }
        return pool;
    }
    // Gives null for an id that no pool was built with; Next() passes that null on as the current
    // offer.
    std::shared_ptr<SpecialOfferPooledHolder> Holder(const std::string& id) const {
        for (const auto& holder : holders)
            if (holder->SaveID() == id) return holder;
        return nullptr;
    }
    // Turns a failed lookup into the text "none", so no offer in these tests may use that id. The
    // out pointer is read only after the lookup has succeeded.
    std::string Next(const std::string& pool, const std::string& current) const {
        std::shared_ptr<SpecialOfferPooledHolder> next;
        if (!pack->TryGetNextOffer(pool, Holder(current), next)) return "none";
        return next->SaveID();
    }

    std::shared_ptr<SpecialOfferPoolPack> pack;
    std::vector<std::shared_ptr<SpecialOfferPooledHolder>> holders;
};

TEST_F(SpecialOfferPoolPackTest, TheNextOfferWrapsAndStartsAtTheFirstForAnOfferNotInThePool) {
    // The timer id is built from the pack's uniqueID: "pack" gives "packTimer".
    EXPECT_EQ(pack->TimerID(), "packTimer");
    EXPECT_EQ(Next("H", "c"), "d");
    EXPECT_EQ(Next("H", "e"), "c");
    // Offer a belongs to L, so it has no position in H and the search starts at c.
    EXPECT_EQ(Next("H", "a"), "c");
    EXPECT_EQ(Next("X", "a"), "none") << "unknown pool";
    EXPECT_EQ(Next("E", "a"), "none") << "empty pool";
    EXPECT_EQ(Next("", "a"), "none");
    // A null current offer fails even though L has offers, unlike a real offer from another pool,
    // which gives the first one.
    EXPECT_EQ(Next("L", "missing"), "none") << "no current offer";
}

TEST_F(SpecialOfferPoolPackTest, LowerAndHigherPoolsStopAtTheEnds) {
    const struct {
        const char* pool;
        const char* lower;
        const char* higher;
    } cases[] = {
        {"L", "L", "H"},
        {"H", "L", "E"},
        // An empty pool matches neither way: the first pool below, the last above.
        {"E", "L", "E"},
        {"X", "L", "E"},
    };
    // Both results are dereferenced unchecked, which holds while the pack has pools: an unknown id
    // such as X still gives an end pool, not null.
    for (const auto& c : cases) {
        EXPECT_EQ(pack->GetLowerPool(c.pool)->uniqueID, c.lower) << c.pool;
        EXPECT_EQ(pack->GetHigherPool(c.pool)->uniqueID, c.higher) << c.pool;
    }
    // With E gone, H is the last pool, so asking for the pool above it now gives H itself where it
    // gave E before.
    pack->pools.pop_back();
    EXPECT_EQ(pack->GetHigherPool("H")->uniqueID, "H") << "the last pool's id gives that pool";
    EXPECT_EQ(pack->GetLowerPool("L")->uniqueID, "L") << "the first pool's id gives that pool";
    ASSERT_NE(pack->TryGetPool("H"), nullptr);
    EXPECT_EQ(pack->TryGetPool("X"), nullptr);
    pack->pools.clear();
    EXPECT_EQ(pack->GetLowerPool("L"), nullptr);
}

TEST_F(SpecialOfferPoolPackTest, RegisteredHoldersAreSavedAsTheirOfferIdsAndReadBackAsTheSameHolders) {
    RegistryOptionalScope registryOptional;
    auto translator = engine::Asset::CreateInstance<SpecialOfferHolderDefinitions>();
    // Copies the pointers, not the holders, so whatever the definitions hand out can be compared
    // with Holder().
    translator->Definitions() = holders;
    GlobalData::RegisterData<SpecialOfferHolderDefinitions>(translator);
    using Holders = std::vector<std::shared_ptr<SpecialOfferPooledHolder>>;

    const std::string text = JsonFileStorageUtils::Serialize(Holders{Holder("c"), Holder("a")});
    EXPECT_NE(text.find(R"("c")"), std::string::npos) << text;
    EXPECT_EQ(text.find("offerDefinition"), std::string::npos) << "written as ids, not whole: " << text;

    // One id is registered and one is not, which puts both ways of reading side by side.
    const Holders back = JsonFileStorageUtils::Deserialize<Holders>(R"(["a", "gone"])");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], Holder("a"));
    ASSERT_NE(back[1], nullptr);
    EXPECT_EQ(back[1]->SaveID(), "gone") << "an unknown id keeps a holder of its id for the next save";
    // The holder made for the unknown id can be looked up afterwards, and the lookup gives that
    // same object.
    EXPECT_EQ(translator->GetDefinition("gone"), back[1]);
}

// The remote pools name their offers by save id; the registered holders are taken, not copies.
TEST_F(SpecialOfferPoolPackTest, ARemotePoolListReplacesThePoolsOnlyWhenItReadsAndItsFirstPoolHasAnOffer) {
    RegistryOptionalScope registryOptional;
    auto translator = engine::Asset::CreateInstance<SpecialOfferHolderDefinitions>();
    translator->Definitions() = holders;
    GlobalData::RegisterData<SpecialOfferHolderDefinitions>(translator);
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    // The table lists the pack as an asset to update, and the pack's RemoteId matches the key
    // under which each row stores its value below.
    table->UpdatedAssets = {pack};
    GlobalData::RegisterData(table);
    pack->remotePoolsDefinition.RemoteId = "offer_pools";
    // Taken before the loop, since a row that replaces the pools would otherwise leave R and S
    // behind for the next row.
    const std::vector<SpecialOfferPool> authored = pack->pools;
    // The first row has an empty pool too, S, but in second place. Only an empty first pool makes
    // a list unusable.
    const struct {
        const char* what;
        const char* value; // none: no remote value at all
        bool replaced;
        const char* warning;
    } cases[] = {
        {"a readable list", R"([{"uniqueID":"R","offers":["e","a"]},{"uniqueID":"S","offers":[]}])", true, nullptr},
        {"no value", nullptr, false, "No remote value for 'offer_pools'"},
        {"not JSON", "[{", false, nullptr},
        {"an object, not a list", R"({"uniqueID":"R","offers":["a"]})", false, nullptr},
        {"an offer written whole", R"([{"uniqueID":"R","offers":[{"offerDefinition":null}]}])", false, nullptr},
        {"an empty list", "[]", false, "have no offer in their first pool"},
        {"an empty first pool", R"([{"uniqueID":"R","offers":[]},{"uniqueID":"S","offers":["a"]}])", false,
         "have no offer in their first pool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack->pools = authored;
        table->DefaultValues.clear();
        if (c.value != nullptr) table->DefaultValues.push_back({"offer_pools", c.value});
        // Created before the call that may log, and anew for each row.
        engine::LogCapture log;
        RemoteConfigFetcher::FinishWithoutFetch();
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
        if (!c.replaced) {
            // Stops the test here on a wrong size, since the loop indexes both lists by the
            // authored one.
            ASSERT_EQ(pack->pools.size(), authored.size());
            for (std::size_t i = 0; i < authored.size(); ++i) {
                EXPECT_EQ(pack->pools[i].uniqueID, authored[i].uniqueID);
                EXPECT_EQ(pack->pools[i].offers, authored[i].offers);
            }
            continue;
        }
        ASSERT_EQ(pack->pools.size(), 2u);
        EXPECT_EQ(pack->pools[0].uniqueID, "R");
        // The remote order is kept, and one pool may mix offers that were authored in different
        // pools: e came from H and a from L.
        EXPECT_EQ(pack->pools[0].offers,
                  (std::vector<std::shared_ptr<SpecialOfferPooledHolder>>{Holder("e"), Holder("a")}));
        EXPECT_TRUE(pack->pools[1].offers.empty());
        EXPECT_EQ(Next("R", "e"), "a") << "the pack runs on the new pools";
        // The remote list takes the place of the authored pools and is not merged with them.
        EXPECT_EQ(pack->TryGetPool("L"), nullptr);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
