/*
 * Checks assets from loading to release: fields read from JSON, caching by path, unloading,
 * background requests, copying at run time and writing fields back. A loaded asset stays cached
 * until an unload finds that nothing else holds it, which is why tests reset their own pointers
 * before they expect a release. Failed loads must name the file and field and leave the cache
 * empty. FieldReader and FieldWriter are also driven directly on JSON in memory.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ResourcesTest : public AssetTest {};

TEST_F(ResourcesTest, ReadsEveryFieldKind) {
    auto d = Resources::Load<Definition>("defs/Full");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Name(), "Full");
    EXPECT_EQ(d->Path(), "defs/Full");
    EXPECT_EQ(d->number, 42);
    EXPECT_FLOAT_EQ(d->ratio, 0.5f);
    EXPECT_TRUE(d->flag);
    EXPECT_EQ(d->title, "Cave");
    EXPECT_EQ(d->kind, Kind::Large);
    EXPECT_EQ(static_cast<int>(d->tags), 3);
    EXPECT_EQ(d->offset, Vector3(1, 2.5f, -3));
    EXPECT_EQ(d->tint, Color(1, 0.5f, 0, 1));
    EXPECT_THAT(d->numbers, ElementsAre(3, 1, 2));
    EXPECT_THAT(d->pair, ElementsAre(0.25f, 4.0f));
    ASSERT_EQ(d->waves.size(), 2u);
    EXPECT_EQ(d->waves[1].enemy, "bat");
    ASSERT_EQ(d->rewards.size(), 3u);
    // typeid on the dereferenced pointer compares the dynamic type, so a derived reward here would
    // fail; the next entry must be the derived one.
    EXPECT_EQ(typeid(*d->rewards[0]), typeid(Reward));
    auto* coins = dynamic_cast<CoinReward*>(d->rewards[1].get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->amount, 7);
    EXPECT_TRUE(coins->doubled);
    // A null entry keeps its place in the list, which is why the size above is 3.
    EXPECT_EQ(d->rewards[2], nullptr);
    ASSERT_TRUE(d->next);
    EXPECT_EQ(d->next->kind, Kind::Huge); // an enum given by number
    // The field and a load by path must yield the same cached object, not two equal ones.
    EXPECT_EQ(d->next, Resources::Load<Definition>("defs/Next"));
    EXPECT_EQ(d->afterLoadCalls, 1);
}

TEST_F(ResourcesTest, CachesByPathUntilUnloaded) {
    auto first = Resources::Load("defs/Next");
    EXPECT_EQ(Resources::Load("defs/Next"), first);
    // The id is kept because it can still be looked up once the asset is gone, unlike the pointer.
    const ObjectId id = first->Id();
    // While this pointer lives the asset counts as used. After the reset only the cache is left,
    // so the unload releases exactly one.
    first.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Object::Find(id), nullptr);
    // A path with no asset gives null, whereas bad data and a mismatched type throw.
    EXPECT_EQ(Resources::Load("defs/Missing"), nullptr);
}

TEST_F(ResourcesTest, FormerNamesStillRead) {
    EXPECT_EQ(Resources::Load<Definition>("defs/Old")->renamed, "from an older version");
}

TEST_F(ResourcesTest, AnotherTypeIsAnInvalidCast) {
    EXPECT_THROW(Resources::Load<Definition>("defs/Other"), InvalidCastException);
    try {
        Resources::Load<OtherAsset>("defs/Next");
        FAIL();
    } catch (const std::bad_cast& e) {
        EXPECT_THAT(e.what(), HasSubstr("defs/Next"));
        EXPECT_THAT(e.what(), HasSubstr("Tests.OtherAsset"));
    }
}

TEST_F(ResourcesTest, BadDataNamesFileAndFieldAndCachesNothing) {
    struct Case {
        const char* path;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"defs/BadType", "waves[1].count", "expected an integer, found a string"},
        {"defs/UnknownField", "numbr", "no such field"},
        {"defs/Malformed", "", "malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The second attempt must fail just like the first. Had the first left a partly read asset
        // in the cache, the second load would return it instead of throwing.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Resources::Load(c.path);
                FAIL() << "no error";
            } catch (const AssetFormatError& e) {
                EXPECT_THAT(e.File(), HasSubstr(std::string(c.path) + ".json"));
                // For malformed JSON the expected field is empty, as parsing fails before any
                // field is reached.
                EXPECT_EQ(e.Field(), c.field);
                EXPECT_THAT(e.what(), HasSubstr(c.problem));
            }
        }
    }
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(ResourcesTest, HooksRunAfterFieldsAndOnUnload) {
    auto d = Resources::Load<Definition>("defs/Next");
    // Awake must run after the fields are filled, otherwise it would have seen the default instead
    // of the 7 from the file.
    EXPECT_EQ(d->numberSeenInAwake, 7);
    d.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_THAT(HookLog(), ElementsAre("Awake:Next", "OnEnable:Next", "OnDisable:Next", "OnDestroy:Next"));
}

TEST_F(ResourcesTest, HeldAssetsSurviveUnloadUnused) {
    auto full = Resources::Load<Definition>("defs/Full"); // holds defs/Next through its field
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    full.reset();
    // One call must release both: defs/Next is held only by the field of defs/Full, so it becomes
    // unused while the same unload is running.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(ResourcesTest, BackgroundRequestIsDoneAfterAFrame) {
    auto request = Resources::LoadAsync("defs/Next");
    EXPECT_FALSE(request->IsDone());
    // Before the frame has run, the request offers null rather than a partly loaded asset.
    EXPECT_EQ(request->GetAsset(), nullptr);
    int completions = 0;
    request->Completed().Add(
        base::runtime::Delegate<void(AsyncOperation&)>::FromLambda([&](AsyncOperation&) { ++completions; }));
    driver.Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(completions, 1);
    // A background load ends in the same cache as a direct one, so both give the same object.
    EXPECT_EQ(request->GetAsset(), Resources::Load("defs/Next"));
    EXPECT_THROW(request->GetAsset<OtherAsset>(), InvalidCastException);
}

// A failing completion handler is logged; the other operations of that frame still complete.
TEST_F(ResourcesTest, AThrowingCompletionHandlerDelaysNoOtherRequest) {
    LogCapture capture;
    auto first = Resources::LoadAsync("defs/Next");
    auto second = Resources::LoadAsync("defs/Full");
    // The handler that throws belongs to the request made first, so the second one completes only
    // if the exception is contained.
    first->Completed().Add(base::runtime::Delegate<void(AsyncOperation&)>::FromLambda(
        [](AsyncOperation&) { throw std::runtime_error("handler failed"); }));
    driver.Step();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(capture.Count("handler failed"), 1u);
    // The request whose handler threw must leave the pending list as well.
    EXPECT_EQ(AsyncOperation::PendingCount(), 0u);
}

TEST_F(ResourcesTest, CreatesAndCopiesAtRunTime) {
    auto made = Asset::CreateInstance("Tests.Definition");
    // A new asset has no name, so the entries end at the colon. This is checked before the load
    // below, which adds entries of its own.
    EXPECT_THAT(HookLog(), ElementsAre("Awake:", "OnEnable:"));
    EXPECT_THROW(Asset::CreateInstance("Tests.Nothing"), std::invalid_argument);

    auto original = Resources::Load<Definition>("defs/Full");
    auto copy = Asset::Instantiate(*original);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->Id(), original->Id());
    EXPECT_EQ(copy->Name(), "Full(Clone)");
    // The copy does not take over the path, which belongs to the asset loaded from it.
    EXPECT_TRUE(copy->Path().empty());
    EXPECT_EQ(copy->waves[1].enemy, "bat");
    EXPECT_EQ(copy->next, original->next); // asset references are shared, not copied
    ASSERT_NE(copy->rewards[1], nullptr);
    EXPECT_NE(copy->rewards[1].get(), original->rewards[1].get()); // owned records are
    EXPECT_TRUE(dynamic_cast<CoinReward*>(copy->rewards[1].get()));
    // Copying saves the original's fields once, so its before-save hook runs exactly one time.
    EXPECT_EQ(original->beforeSaveCalls, 1);
}

// A record with one owned field, read into a value that already holds one.
struct Bonus {
    std::unique_ptr<Reward> reward;
    template <class V>
    void Fields(V& v) {
        v("reward", reward);
    }
};

TEST_F(ResourcesTest, ANullOwnedRecordEmptiesTheFieldItIsReadInto) {
    Bonus bonus;
    // The field starts out filled so that a reader that merely skips null would leave the old
    // reward in place and fail the check.
    bonus.reward = std::make_unique<CoinReward>();
    FieldReader("memory").ReadRecord(bonus, Json::parse(R"({"reward": null})"));
    EXPECT_EQ(bonus.reward, nullptr);
}

TEST_F(ResourcesTest, AnAssetMadeAtRunTimeIsWrittenByItsIdAndACopySharesIt) {
    auto made = Asset::CreateInstance<Definition>();
    auto original = Asset::CreateInstance<Definition>();
    original->next = made;
    Json json;
    FieldWriter().WriteRecord(*original, json);
    // An asset without a path cannot be written as one, so the reference becomes an object with
    // the index and generation of its id.
    EXPECT_EQ(json["next"], Json({{"$id", {made->Id().index, made->Id().generation}}}));

    auto copy = Asset::Instantiate(*original);
    ASSERT_TRUE(copy);
    // Copying resolves the written id back to the same living asset instead of creating another.
    EXPECT_EQ(copy->next, made);
}

TEST_F(ResourcesTest, WrittenFieldsReadBackEqual) {
    auto original = Resources::Load<Definition>("defs/Full");
    Json json;
    FieldWriter().WriteRecord(*original, json);
    EXPECT_EQ(json["kind"], "Large");
    EXPECT_EQ(json["next"], "defs/Next");
    EXPECT_EQ(json["rewards"][1]["$type"], "CoinReward");
    // The type name is written only where the record's type differs from the declared one: entry 1
    // is a CoinReward, entry 0 a plain Reward.
    EXPECT_FALSE(json["rewards"][0].contains("$type"));
    auto copy = Asset::CreateInstance<Definition>();
    FieldReader("memory").ReadRecord(*copy, json);
    Json again;
    FieldWriter().WriteRecord(*copy, again);
    // Comparing the two JSON trees covers whatever the writer emits without needing an equality
    // operator on the asset type.
    EXPECT_EQ(again, json);
}

TEST_F(ResourcesTest, AssetsRootFromTheCommandLine) {
    const char* spaced[] = {"quarnis", "--assets", "/tmp/content"};
    // The count includes the program name, so the option and its separate value make three
    // arguments; the joined form below makes two.
    EXPECT_TRUE(Resources::ConfigureFromCommandLine(3, spaced));
    EXPECT_EQ(Resources::AssetsRoot(), "/tmp/content");
    const char* joined[] = {"quarnis", "--assets=/srv/a"};
    EXPECT_TRUE(Resources::ConfigureFromCommandLine(2, joined));
    EXPECT_EQ(Resources::AssetsRoot(), "/srv/a");
    const char* none[] = {"quarnis", "--version"};
    EXPECT_FALSE(Resources::ConfigureFromCommandLine(2, none));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
