/*
 * Exercises the global data registry through its static functions: loading from a registry asset,
 * registering and unregistering in code, lookups by type, and the cached accessors built on top.
 * The registry loads on first use, so a test picks its assets root, and starts any log capture,
 * before it first touches GlobalData. AudioSettings reports its registration callbacks into the
 * list behind Calls(), which the tests compare as an ordered record. A world reset or an unload
 * drops the registry, and the next use makes a new one.
 */
#include "persistence/globaldata/GlobalData.h"
#include "persistence/globaldata/AGlobalDataObject.h"
#include "persistence/globaldata/GlobalDataCache.h"
#include "persistence/globaldata/GlobalDataSettings.h"
#include "persistence/globaldata/IGlobalDataRegisteredCallback.h"
#include "persistence/globaldata/IGlobalDataUnregisteredCallback.h"
#include "persistence/globaldata/OptionalRegistry.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace globaldata_test {

// One list for the whole program run, handed out by reference so that the callbacks can append and
// the tests can clear it. Being static, it outlives a single test, which is why the fixture
// empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class BaseSettings : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}
};
// Derived so that one asset can be registered under its base type and still be found by its real
// type in GetAll.
class VideoSettings : public BaseSettings {};
// No asset of this type is created in these tests, so a GetAll for it has no match.
class Gone : public engine::Asset {};

// Combines the single-instance accessor with both callbacks, so registry changes to an asset of
// this type leave a trace in Calls().
class AudioSettings : public quarnis::GlobalDataSettings<AudioSettings>,
                      public quarnis::IGlobalDataRegisteredCallback,
                      public quarnis::IGlobalDataUnregisteredCallback {
public:
    int volume = 0;
    // The asset's name is part of the entry, so a replaced asset and its successor can be told
    // apart.
    void OnRegisteredInGlobalData() override { Calls().push_back("registered:" + Name()); }
    void OnUnregisteredFromGlobalData() override { Calls().push_back("unregistered:" + Name()); }
    template <class V>
    void Fields(V& v) {
        // The key matches the authored field; the "good" asset gives 3, while an asset made in
        // code keeps 0.
        v("volume", volume);
    }
};

} // namespace globaldata_test

ENGINE_REGISTER_TYPE(globaldata_test::BaseSettings, "Tests.GlobalData.BaseSettings", "Tests", engine::Asset);
ENGINE_REGISTER_TYPE(globaldata_test::VideoSettings, "Tests.GlobalData.VideoSettings", "Tests",
                     globaldata_test::BaseSettings);
ENGINE_REGISTER_TYPE(globaldata_test::AudioSettings, "Tests.GlobalData.AudioSettings", "Tests", engine::Asset);

namespace globaldata_test {
namespace QUARNIS_FILE_SCOPE {

using quarnis::GlobalData;

// Fixtures("good") gives the fixture root followed by "/persistence/globaldata/good". Wrapping the
// macro in std::string makes each + a string concatenation.
std::string Fixtures(const std::string& folder) {
    return std::string(QUARNIS_TEST_FIXTURES) + "/persistence/globaldata/" + folder;
}

// The name is set before the asset is handed out because the callbacks read it at registration.
std::shared_ptr<AudioSettings> NewAudio(const std::string& name) {
    auto audio = engine::Asset::CreateInstance<AudioSettings>();
    audio->SetName(name);
    return audio;
}

class GlobalDataTest : public engine::test::EngineTest {
protected:
    // Only the root is set here; nothing is loaded, so a test body can still switch to another
    // folder.
    GlobalDataTest() {
        Calls().clear();
        engine::Resources::SetAssetsRoot(Fixtures("good"));
    }
    ~GlobalDataTest() override { Calls().clear(); }
};

TEST_F(GlobalDataTest, AuthoredEntriesRegisterInListOrderAndUnresolvedTypesAreSkipped) {
    // This first lookup loads the registry.
    std::shared_ptr<AudioSettings> audio = GlobalData::Get<AudioSettings>();
    ASSERT_NE(audio, nullptr);
    // The member starts at 0, so 3 shows that the authored fields were read.
    EXPECT_EQ(audio->volume, 3);
    EXPECT_EQ(GlobalData::Get<BaseSettings>(), engine::Resources::Load("Settings/Video"));
    // The second registered asset is a VideoSettings, which has no callbacks and so adds no entry.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"registered:Audio"}));
    EXPECT_EQ(GlobalData::Instance()->RegisteredCount(), 2u);

    // The type list keeps one slot for each authored entry, with null where the type did not
    // resolve, while RegisteredCount counts only real registrations: four slots here, two
    // registered. Callers that walk the list must expect nulls.
    const auto types = GlobalData::GetAllRegisteredTypes();
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[0], base::runtime::TypeCatalogue::Find<AudioSettings>());
    EXPECT_EQ(types[1], nullptr);
    EXPECT_EQ(types[2], base::runtime::TypeCatalogue::Find<BaseSettings>());
    EXPECT_EQ(types[3], nullptr);

    const auto& promise = GlobalData::WhenGlobalDataLoadedPromise();
    ASSERT_TRUE(promise->IsResolved());
    // The promise carries a raw pointer to the same object that Instance() shares.
    EXPECT_EQ(promise->Value(), GlobalData::Instance().get());
}

TEST_F(GlobalDataTest, AnAssetRegisteredOnlyUnderItsBaseTypeIsNotFoundUnderItsOwn) {
    std::shared_ptr<VideoSettings> video;
    // Lookup goes by the exact type used as the key. The authored asset is a VideoSettings filed
    // under BaseSettings, and Get does not search other keys for it.
    EXPECT_EQ(GlobalData::Get<VideoSettings>(), nullptr);
    EXPECT_FALSE(GlobalData::TryGet(video));
    EXPECT_FALSE(GlobalData::IsTypeRegistered<VideoSettings>());
    EXPECT_TRUE(GlobalData::IsTypeRegistered<BaseSettings>());
}

TEST_F(GlobalDataTest, ASecondAssetUnderATakenTypeTellsTheFirstItLeftThenTheSecondItCame) {
    // Loads the authored registry first, so that its own "registered:Audio" entry is gone before
    // the replacement is recorded.
    GlobalData::Instance();
    Calls().clear();
    auto second = NewAudio("Second");
    GlobalData::RegisterData<AudioSettings>(second);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"unregistered:Audio", "registered:Second"}));
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), second);
    // The replaced entry keeps its place in the order.
    std::vector<std::shared_ptr<engine::Asset>> all;
    GlobalData::GetAll<engine::Asset>(all);
    ASSERT_EQ(all.size(), 2u);
    // Had the replacement been removed and appended, the second asset would sit at index 1 behind
    // the BaseSettings entry.
    EXPECT_EQ(all[0], second);
}

TEST_F(GlobalDataTest, UnregisteringAnotherAssetThanTheRegisteredOneChangesNothing) {
    std::shared_ptr<AudioSettings> registered = GlobalData::Get<AudioSettings>();
    Calls().clear();
    auto other = NewAudio("Other");
    // With an argument, the entry is removed only if it holds that very asset. A mismatch returns
    // false and runs no callback.
    EXPECT_FALSE(GlobalData::UnregisterData<AudioSettings>(other.get()));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), registered);

    EXPECT_TRUE(GlobalData::UnregisterData<AudioSettings>(registered.get()));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"unregistered:Audio"}));
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), nullptr);
    // Without an argument, whatever is under the type is removed; the entry is already gone, so
    // the answer is false.
    EXPECT_FALSE(GlobalData::UnregisterData<AudioSettings>());
}

TEST_F(GlobalDataTest, GetAllAppendsMatchesInRegistrationOrderAndLeavesAListWithoutMatchesAsItWas) {
    std::vector<std::shared_ptr<Gone>> list;
    // The null element is a marker: it must survive, because GetAll appends to the caller's list
    // and neither clears nor filters what is there.
    list.push_back(nullptr);
    std::vector<std::shared_ptr<Gone>>& result = GlobalData::GetAll<Gone>(list);
    EXPECT_EQ(&result, &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_TRUE(GlobalData::GetAll<Gone>().empty());
    // The asset registered under its base type is a VideoSettings all the same.
    EXPECT_EQ(GlobalData::GetAll<VideoSettings>().size(), 1u);

    auto later = NewAudio("Later");
    // The key is engine::Asset, so this adds a third entry and does not replace the authored
    // audio, although both assets are AudioSettings.
    GlobalData::RegisterData<engine::Asset>(later);
    const auto assets = GlobalData::GetAll<engine::Asset>();
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0], GlobalData::Get<AudioSettings>());
    EXPECT_EQ(assets[1], GlobalData::Get<BaseSettings>());
    EXPECT_EQ(assets[2], later);
    // As a base type of the matches.
    const auto audios = GlobalData::GetAll<AudioSettings, engine::Asset>();
    // The first type filters and the second is the element type of the result. The authored audio
    // and the later one match; the VideoSettings does not.
    EXPECT_EQ(audios.size(), 2u);
}

TEST_F(GlobalDataTest, ACacheAsksUntilTheTypeIsRegisteredAndThenNeverAgain) {
    quarnis::GlobalDataCache<VideoSettings> cache;
    // A miss is not remembered, so the same cache object can still find the asset after it is
    // registered.
    EXPECT_EQ(cache.Get(), nullptr);
    std::shared_ptr<VideoSettings> value;
    EXPECT_FALSE(cache.TryGet(value));

    auto video = engine::Asset::CreateInstance<VideoSettings>();
    GlobalData::RegisterData<VideoSettings>(video);
    EXPECT_EQ(cache.Get(), video);
    GlobalData::UnregisterData<VideoSettings>();
    // After the first hit the cache no longer follows the registry: it keeps returning the asset
    // even though its entry has been removed.
    EXPECT_EQ(cache.Get(), video);
    EXPECT_TRUE(cache.TryGet(value));
    EXPECT_EQ(value, video);
}

TEST_F(GlobalDataTest, AnAssetOfAnotherTypeUnderTheKeyIsACastError) {
    // The overload keyed by typeid accepts an asset that does not match the key, so the mismatch
    // comes to light at the typed lookup.
    GlobalData::RegisterData(typeid(VideoSettings), NewAudio("Stray"));
    EXPECT_THROW(GlobalData::Get<VideoSettings>(), engine::InvalidCastException);
    // The untyped lookup does no cast and still returns the stray asset.
    EXPECT_NE(GlobalData::Get(typeid(VideoSettings)), nullptr);
}

TEST_F(GlobalDataTest, TheSingleInstanceIsCachedAndKeptWhenTheRegistryIsReloaded) {
    // The first call stores the instance, so it has to come before the replacement below;
    // afterwards neither a new registration nor an unload changes the answer.
    std::shared_ptr<AudioSettings> first = AudioSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(AudioSettings::HasInstance());
    GlobalData::RegisterData<AudioSettings>(NewAudio("Second"));
    EXPECT_EQ(AudioSettings::Instance(), first);
    engine::Resources::UnloadAsset(GlobalData::Instance());
    EXPECT_EQ(AudioSettings::Instance(), first);
}

TEST_F(GlobalDataTest, UnloadingTheRegistryDropsItAndTheNextUseLoadsItAgain) {
    // Holding this pointer keeps the old registry alive after the unload, so it can be inspected
    // and its address cannot be reused by the new one.
    std::shared_ptr<GlobalData> loaded = GlobalData::Instance();
    GlobalData::RegisterData<VideoSettings>(engine::Asset::CreateInstance<VideoSettings>());
    engine::Resources::UnloadAsset(loaded);
    EXPECT_FALSE(loaded->HasDictionary());
    // This lookup loads a fresh registry from the asset, so the registration made in code is lost
    // while the authored audio is back.
    EXPECT_EQ(GlobalData::Get<VideoSettings>(), nullptr);
    EXPECT_NE(GlobalData::Instance(), loaded);
    EXPECT_NE(GlobalData::Get<AudioSettings>(), nullptr);
}

TEST_F(GlobalDataTest, AMissingRegistryAssetIsLoggedOnceAndRunTimeRegistrationStillWorks) {
    engine::Resources::SetAssetsRoot(Fixtures("empty"));
    engine::LogCapture log;
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), nullptr);
    EXPECT_FALSE(GlobalData::Instance()->HasDictionary());
    auto audio = NewAudio("Made");
    GlobalData::RegisterData<AudioSettings>(audio);
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), audio);
    // Several uses came before this line, but the empty registry is kept after the first, so the
    // load is not tried or reported again.
    EXPECT_EQ(log.Count("[GlobalData] Initialize - no registry asset at 'GlobalData'; an empty registry is used"), 1u);
}

TEST_F(GlobalDataTest, TheEarlyLoadLoadsAnAuthoredRegistryAndLeavesAMissingOneToItsFirstUse) {
    GlobalData::Preload();
    ASSERT_TRUE(GlobalData::WhenGlobalDataLoadedPromise()->IsResolved());
    EXPECT_TRUE(GlobalData::Instance()->HasDictionary());

    // The reset drops the loaded registry; the assets root is set again after it, before anything
    // is loaded.
    engine::World::Reset();
    engine::Resources::SetAssetsRoot(Fixtures("empty"));
    engine::LogCapture log;
    GlobalData::Preload();
    // An early load that finds no asset stays silent and leaves the promise pending. The error
    // waits for the first real use below.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(GlobalData::WhenGlobalDataLoadedPromise()->IsResolved());
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), nullptr);
    EXPECT_EQ(log.Count("[GlobalData] Initialize - no registry asset at 'GlobalData'; an empty registry is used"), 1u);
}

TEST_F(GlobalDataTest, AFixtureThatNeedsNoRegistrySaysSoAndNothingIsLogged) {
    engine::Resources::SetAssetsRoot(Fixtures("empty"));
    engine::LogCapture log;
    // Asking for the empty registry explicitly resolves the promise and logs nothing, unlike
    // running into a missing asset on first use.
    std::shared_ptr<GlobalData> empty = GlobalData::UseEmptyRegistry();
    const auto& promise = GlobalData::WhenGlobalDataLoadedPromise();
    ASSERT_TRUE(promise->IsResolved());
    EXPECT_EQ(promise->Value(), empty.get());
    EXPECT_EQ(GlobalData::Instance(), empty);
    EXPECT_FALSE(empty->HasDictionary());
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), nullptr);
    auto audio = NewAudio("Made");
    GlobalData::RegisterData<AudioSettings>(audio);
    EXPECT_EQ(GlobalData::Get<AudioSettings>(), audio);
    EXPECT_TRUE(log.Entries().empty());

    // A registry that is loaded stays.
    engine::Resources::SetAssetsRoot(Fixtures("good"));
    // The empty registry has to go first, otherwise Instance() would keep returning it and never
    // look in the new folder.
    engine::Resources::UnloadAsset(empty);
    std::shared_ptr<GlobalData> loaded = GlobalData::Instance();
    ASSERT_TRUE(loaded->HasDictionary());
    EXPECT_EQ(GlobalData::UseEmptyRegistry(), loaded);
    EXPECT_TRUE(GlobalData::Instance()->HasDictionary());
    EXPECT_NE(GlobalData::Get<AudioSettings>(), nullptr);
}

TEST_F(GlobalDataTest, AProgramThatNeedsNoRegistrySaysSoOnceAndAMissingAssetIsThenNoError) {
    engine::Resources::SetAssetsRoot(Fixtures("empty"));
    engine::LogCapture log;
    // The flag is not tied to the world or to this fixture, so it has to be switched off again
    // below or later tests would lose the error.
    quarnis::SetGlobalDataRegistryOptional(true);
    EXPECT_FALSE(GlobalData::Instance()->HasDictionary());
    // It outlives a world reset, which makes the registry again.
    engine::World::Reset();
    engine::Resources::SetAssetsRoot(Fixtures("empty"));
    EXPECT_FALSE(GlobalData::Instance()->HasDictionary());
    EXPECT_TRUE(log.Entries().empty());

    quarnis::SetGlobalDataRegistryOptional(false);
    // Without this reset the empty registry made under the flag would stay in use, and no load
    // would take place to be logged.
    engine::World::Reset();
    engine::Resources::SetAssetsRoot(Fixtures("empty"));
    GlobalData::Instance();
    EXPECT_EQ(log.Count("[GlobalData] Initialize - no registry asset at 'GlobalData'; an empty registry is used"), 1u);
}

TEST_F(GlobalDataTest, BadRegistryDataNamesTheFileAndFieldAndLeavesNoRegistry) {
    engine::Resources::SetAssetsRoot(Fixtures("bad"));
    // The second round shows that a failed load leaves nothing behind: the lookup throws again
    // instead of returning null from a half-built registry.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            GlobalData::Get<AudioSettings>();
            FAIL() << "bad data loaded";
        } catch (const engine::AssetFormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("GlobalData.json"), std::string::npos) << message;
            // The path gives the index of the bad entry and its field, so the message leads
            // straight to the faulty data.
            EXPECT_NE(message.find("RegisteredAssets[0].Asset"), std::string::npos) << message;
        }
    }
    EXPECT_FALSE(GlobalData::WhenGlobalDataLoadedPromise()->IsResolved());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace globaldata_test
