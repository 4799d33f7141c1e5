// Assets that refer to each other: long chains, cycles, and loads that fail part way. What a load
// made and what nothing can reach any more is freed, not only destroyed.
#include "engine/assets/AssetFormatError.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/assets/TempAssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::HasSubstr;

class AssetGraphTest : public TempAssetTest {
protected:
    AssetGraphTest() { Definition::live = 0; }
    // {"$type": "Definition", "number": n, "next": "<next>"} plus extra members.
    void WriteDefinition(const std::string& path, int number, const std::string& next,
                         const std::string& extra = "") const {
        std::string text = R"({"$type": "Definition", "number": )" + std::to_string(number);
        if (!next.empty()) text += R"(, "next": ")" + next + "\"";
        Write(path, text + extra + "}");
    }
};

// Each link used to load the next inside itself: about two thousand links overflowed the stack.
TEST_F(AssetGraphTest, ATenThousandLinkChainLoadsAndIsFreedOnceUnheld) {
    constexpr int kLinks = 10000;
    const auto link = [](int i) { return "chain/" + std::to_string(i); };
    for (int i = 0; i < kLinks; ++i) WriteDefinition(link(i), i, i + 1 < kLinks ? link(i + 1) : "");
    std::shared_ptr<Definition> head = Resources::Load<Definition>(link(0));
    ASSERT_TRUE(head);
    int count = 0;
    const Definition* last = nullptr;
    for (const Definition* d = head.get(); d; d = d->next.get()) {
        ASSERT_EQ(d->number, count);
        ASSERT_EQ(d->numberSeenInAwake, count) << "woken before its fields were read";
        last = d;
        ++count;
    }
    EXPECT_EQ(count, kLinks);
    EXPECT_EQ(last->Path(), link(kLinks - 1));
    // Referenced assets are awake first: the last link wakes before the head.
    ASSERT_FALSE(HookLog().empty());
    EXPECT_EQ(HookLog().front(), "Awake:" + std::to_string(kLinks - 1));
    EXPECT_EQ(HookLog()[2 * kLinks - 2], "Awake:0");

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u); // the head holds the whole chain
    head.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), static_cast<std::size_t>(kLinks));
    EXPECT_EQ(Resources::CachedCount(), 0u);
    EXPECT_EQ(Definition::live, 0);
}

// An asset that names itself, and two that name each other, hold each other for ever unless the
// unloading follows the references rather than counting holders.
TEST_F(AssetGraphTest, CyclesAreFreedOnceNothingOutsideReachesThem) {
    WriteDefinition("cycle/Self", 1, "cycle/Self");
    WriteDefinition("cycle/A", 2, "cycle/B");
    WriteDefinition("cycle/B", 3, "cycle/A");
    std::shared_ptr<Definition> self = Resources::Load<Definition>("cycle/Self");
    std::shared_ptr<Definition> a = Resources::Load<Definition>("cycle/A");
    ASSERT_TRUE(self && a);
    EXPECT_EQ(self->next, self);
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next->next, a);
    EXPECT_EQ(a->next->numberSeenInAwake, 3);
    EXPECT_EQ(Definition::live, 3);

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    const std::weak_ptr<Definition> b = a->next;
    self.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Definition::live, 2);
    // Held only through B, A still counts as reached from outside.
    std::shared_ptr<Definition> heldB = b.lock();
    a.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    heldB.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);
    EXPECT_TRUE(b.expired());
    EXPECT_EQ(Definition::live, 0);
    EXPECT_THAT(HookLog(), ::testing::Contains("OnDestroy:A"));
}

TEST_F(AssetGraphTest, AssetsASceneObjectHoldsStayUntilTheObjectGoes) {
    WriteDefinition("cycle/A", 2, "cycle/B");
    WriteDefinition("cycle/B", 3, "cycle/A");
    SceneObject* holder = SceneObject::Create("Holder");
    Link* link = holder->AddComponent<Link>();
    link->definition = Resources::Load<Definition>("cycle/A");
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    EXPECT_EQ(Resources::CachedCount(), 2u);
    Object::DestroyImmediate(holder);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);
    EXPECT_EQ(Definition::live, 0);
}

// A load that fails leaves nothing it made: before, an asset it had finished held the failed one,
// half-read and never woken, in the cache.
TEST_F(AssetGraphTest, AFailedLoadLeavesNothingItMade) {
    struct Case {
        const char* name;
        const char* badPath; // the file with the bad field
    };
    const Case cases[] = {
        {"the first asset fails after the cycle closed", "fail/A"},
        {"the second asset fails after the cycle closed", "fail/B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = R"(, "renamed": 5)"; // read after "next"
        WriteDefinition("fail/A", 1, "fail/B", std::string(c.badPath) == "fail/A" ? bad : "");
        WriteDefinition("fail/B", 2, "fail/A", std::string(c.badPath) == "fail/B" ? bad : "");
        HookLog().clear();
        try {
            Resources::Load("fail/A");
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_THAT(e.File(), HasSubstr(std::string(c.badPath) + ".json"));
            EXPECT_EQ(e.Field(), "renamed");
        }
        EXPECT_EQ(Resources::CachedCount(), 0u);
        EXPECT_EQ(Definition::live, 0);
        EXPECT_TRUE(HookLog().empty()); // nothing was woken
    }
    // Mended, the same files load.
    WriteDefinition("fail/A", 1, "fail/B");
    WriteDefinition("fail/B", 2, "fail/A");
    std::shared_ptr<Definition> a = Resources::Load<Definition>("fail/A");
    ASSERT_TRUE(a && a->next);
    EXPECT_EQ(a->next->number, 2);
}

TEST_F(AssetGraphTest, AFailureDeepInAChainNamesItsFileAndKeepsWhatWasLoadedBefore) {
    WriteDefinition("keep/K", 9, "");
    const std::shared_ptr<Asset> kept = Resources::Load("keep/K");
    WriteDefinition("deep/0", 0, "deep/1");
    WriteDefinition("deep/1", 1, "deep/2");
    Write("deep/2", R"({"$type": "Nothing.Registered"})");
    try {
        Resources::Load("deep/0");
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), HasSubstr("deep/2.json"));
        EXPECT_EQ(e.Field(), "$type");
    }
    EXPECT_EQ(Resources::CachedCount(), 1u);
    EXPECT_EQ(Resources::Load("keep/K"), kept);
    EXPECT_EQ(Definition::live, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
