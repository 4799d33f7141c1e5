// Files written to fail: each gives the one clear error (or a clean result), never a crash or a
// half-built tree.
#include "engine/assets/AssetFormatError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/assets/TempAssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::HasSubstr;

class BadDataTest : public TempAssetTest {};

// The target is spliced in as raw JSON. The faulty link sits on the child, below a parent that is
// itself well formed, so errors should name "Parent/Child" and "Link.target".
std::string TemplateWithLink(const std::string& target) {
    return R"({"$type": "Template", "root": {"name": "Parent", "components": [{"$type": "Health"}],
               "children": [{"name": "Child", "components": [{"$type": "Link", "target": )" +
           target + "}]}]}}";
}

TEST_F(BadDataTest, AnIdOfTheWrongShapeIsAFormatError) {
    // A well-formed id is a list of two numbers, index then generation. These are a string, an
    // empty list, a list one short, and a list with a negative number and a string.
    for (const char* id : {R"({"$id": "x"})", R"({"$id": []})", R"({"$id": [1]})", R"({"$id": [-1, "a"]})"}) {
        SCOPED_TRACE(id);
        Write("templates/BadId", TemplateWithLink(id));
        // The next round writes another file at the same path, so no template of an earlier round
        // may stay cached.
        Resources::UnloadUnusedAssets();
        try {
            Instantiate(Resources::Load<Template>("templates/BadId"));
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_EQ(e.ObjectPath(), "Parent/Child");
            EXPECT_EQ(e.Field(), "Link.target");
        }
        // The parent and its Health had nothing wrong with them, yet they must not outlive the
        // failed child.
        EXPECT_EQ(World::SceneObjectCount(), 0u);
    }
}

// An asset field holding the id of a live asset of another type: an error naming the field and the
// asset, as for a path to the wrong type.
TEST_F(BadDataTest, AnIdOfAnAssetOfAnotherTypeIsAFormatError) {
    // Comes from no file, so the field can reach it only by id. The pointer is held to the end of
    // the test so that the id stays that of a live asset.
    std::shared_ptr<Asset> other = Asset::CreateInstance("OtherAsset");
    other->SetName("Stray");
    const ObjectId id = other->Id();
    Write("defs/ById", R"({"$type": "Definition", "next": {"$id": [)" + std::to_string(id.index) + ", " +
                           std::to_string(id.generation) + "]}}");
    try {
        Resources::Load("defs/ById");
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_EQ(e.Field(), "next");
        EXPECT_THAT(e.what(), HasSubstr("asset 'Stray' is not of the field's type"));
    }
    // Neither the failed definition nor Stray, which was not loaded from a path, may count as
    // cached.
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

// A number beyond the double range is well-formed JSON that the JSON reader refuses whole: it used
// to escape as the reader's own exception, without the file's name.
TEST_F(BadDataTest, NumbersBeyondTheFieldsRangeAreFormatErrors) {
    struct Case {
        const char* json;
        const char* field;
        const char* problem;
    };
    // A double ends near 1.8e308. 1e300 can still be read and is refused by the field, with its
    // value in the message; 1e400 cannot be read as a double at all, so the message has no value
    // to show.
    const char* beyondDouble = "a number beyond the range of a double is out of range";
    // The bad number must be traced to its own field: the second wave and not the first, and
    // offset.y although the title before it holds the same digits as a string.
    const Case cases[] = {
        {R"({"$type": "Definition", "number": 1e300})", "number", "1e+300 is out of range"},
        {R"({"$type": "Definition", "number": -1e19})", "number", "out of range"},
        {R"({"$type": "Definition", "ratio": 1e300})", "ratio", "out of range"},
        {R"({"$type": "Definition", "kind": 1e30})", "kind", "out of range"},
        {R"({"$type": "Definition", "ratio": 1e400})", "ratio", beyondDouble},
        {R"({"$type": "Definition", "number": -1e400})", "number", beyondDouble},
        {R"({"$type": "Definition", "waves": [{"count": 1}, {"count": 2e999}]})", "waves[1].count", beyondDouble},
        {R"({"$type": "Definition", "title": "1e400", "offset": {"x": 1, "y": 1e400}})", "offset.y", beyondDouble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each round reuses this path without unloading, which works because a failed load leaves
        // nothing in the cache, as the end of the loop checks.
        Write("defs/Range", c.json);
        try {
            Resources::Load("defs/Range");
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_THAT(e.File(), HasSubstr("defs/Range.json"));
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_THAT(e.what(), HasSubstr(c.problem));
        }
        EXPECT_EQ(Resources::CachedCount(), 0u);
    }
}

// A chain of children far deeper than any real tree: refused with an error naming the file.
TEST_F(BadDataTest, DeepNestingIsRefused) {
    std::string text = R"({"$type": "Scene", "roots": [)";
    const int depth = 30000;
    // Each level opens an object and a list, so 30000 levels nest 60000 brackets deep; the second
    // loop closes them in pairs.
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    text += "]}";
    Write("scenes/Deep", text);
    try {
        SceneManager::LoadScene("Deep", LoadSceneMode::Additive);
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), HasSubstr("Deep.json"));
        EXPECT_THAT(e.what(), HasSubstr("nested"));
    }
    EXPECT_EQ(World::SceneObjectCount(), 0u);

    // A deep but sane tree still loads.
    text = R"({"$type": "Scene", "roots": [)";
    // One object per level, the outermost being the root, which gives the 200 objects counted
    // below. The innermost has an empty list of children.
    for (int i = 0; i < 200; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < 200; ++i) text += "]}";
    text += "]}";
    Write("scenes/Sane", text);
    SceneManager::LoadScene("Sane", LoadSceneMode::Additive);
    EXPECT_EQ(World::SceneObjectCount(), 200u);
}

TEST_F(BadDataTest, ANumberBeyondTheDoubleRangeInATemplateOrSceneNamesTheObject) {
    // The same objects go into a template and a scene, so both readers must report the same object
    // path for the same bad number.
    const std::string objects = R"({"name": "Root", "children": [{"name": "Boss",
                                    "components": [{"$type": "Health", "max": 1e400}]}]})";
    Write("templates/Huge", R"({"$type": "Template", "root": )" + objects + "}");
    Write("scenes/Huge", R"({"$type": "Scene", "roots": [)" + objects + "]}");
    try {
        Instantiate(Resources::Load<Template>("templates/Huge"));
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), HasSubstr("templates/Huge.json"));
        EXPECT_EQ(e.ObjectPath(), "Root/Boss");
        EXPECT_EQ(e.Field(), "Health.max");
    }
    // Taken before the load, to show that a scene whose file fails is not left behind in the list
    // of scenes.
    const std::size_t scenes = Scenes::SceneCount();
    try {
        SceneManager::LoadScene("Huge", LoadSceneMode::Additive);
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), HasSubstr("scenes/Huge.json"));
        EXPECT_EQ(e.ObjectPath(), "Root/Boss");
    }
    EXPECT_EQ(Scenes::SceneCount(), scenes);
    EXPECT_EQ(World::SceneObjectCount(), 0u);
}

TEST_F(BadDataTest, AFailedBackgroundLoadLogsTheFileAndTheField) {
    Write("defs/Huge", R"({"$type": "Definition", "ratio": 1e400})");
    // Must exist before the load starts, so that the error is captured.
    LogCapture log;
    auto request = Resources::LoadAsync("defs/Huge");
    // One frame is enough to finish the request, even one that fails.
    driver.Step();
    ASSERT_TRUE(request->IsDone());
    // A background load does not throw to its caller: failure shows as a null asset, an error text
    // on the request and one log entry with the same text.
    EXPECT_EQ(request->GetAsset(), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_THAT(log.Entries()[0].message, HasSubstr("defs/Huge.json"));
    EXPECT_THAT(log.Entries()[0].message, HasSubstr("field 'ratio'"));
    EXPECT_EQ(request->Error(), log.Entries()[0].message);
}

// A scene file of another kind used to fail as a wrong cast, as if the code had asked for the wrong type.
TEST_F(BadDataTest, ASceneFileThatHoldsATemplateOrADataAssetIsAFormatError) {
    // Both files are well formed and of a registered kind, so the only thing wrong with them is
    // where they lie. The error therefore names "$type" and not a member.
    Write("scenes/IsTemplate", R"({"$type": "Template", "root": {"name": "Root"}})");
    Write("scenes/IsData", R"({"$type": "Definition", "number": 1})");
    for (const char* name : {"IsTemplate", "IsData"}) {
        SCOPED_TRACE(name);
        const std::size_t scenes = Scenes::SceneCount();
        try {
            SceneManager::LoadScene(name, LoadSceneMode::Additive);
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_THAT(e.File(), HasSubstr(std::string("scenes/") + name + ".json"));
            EXPECT_EQ(e.Field(), "$type");
            EXPECT_THAT(e.what(), HasSubstr("not a"));
        }
        EXPECT_EQ(Scenes::SceneCount(), scenes);
        EXPECT_EQ(World::SceneObjectCount(), 0u);
    }
}

// A top-level member the file kind does not have is refused by name, not skipped.
TEST_F(BadDataTest, AStrayTopLevelMemberOfATemplateOrASceneIsAFormatError) {
    // Each file is complete without its stray member, so nothing else can be the cause of the
    // error.
    Write("templates/Stray", R"({"$type": "Template", "root": {"name": "Root"}, "rooot": {"name": "Other"}})");
    Write("scenes/Stray", R"({"$type": "Scene", "roots": [{"name": "Root"}], "extra": 1})");
    const std::size_t scenes = Scenes::SceneCount();
    struct Case {
        const char* member;
        const char* problem;
        // Lambdas that capture nothing convert to a plain function pointer, which lets a template
        // and a scene go through the same loop.
        void (*load)();
    };
    const Case cases[] = {
        {"rooot", "no such member of a template", [] { Instantiate(Resources::Load<Template>("templates/Stray")); }},
        {"extra", "no such member of a scene", [] { SceneManager::LoadScene("Stray", LoadSceneMode::Additive); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        try {
            c.load();
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_EQ(e.Field(), c.member);
            EXPECT_THAT(e.what(), HasSubstr(c.problem));
        }
        EXPECT_EQ(Scenes::SceneCount(), scenes);
        EXPECT_EQ(World::SceneObjectCount(), 0u);
    }
}

// The names a nested object reads are its own: after it, a member of the outer object that only the
// nested one has is still refused, and the outer object's own members after it are still known.
TEST_F(BadDataTest, AMemberKnownOnlyToANestedObjectIsRefusedInTheOuterOne) {
    struct Case {
        const char* json;
        const char* field; // empty: it loads
    };
    // In the first case "count" is read twice as a wave's member and then stands in the
    // definition, which has none; "y" does the same with the offset. In the last, "number" and
    // "offset" follow the waves and must still be found.
    const Case cases[] = {
        {R"({"$type": "Definition", "waves": [{"count": 1}, {"count": 2}], "count": 3})", "count"},
        {R"({"$type": "Definition", "offset": {"x": 1, "y": 2}, "y": 3})", "y"},
        {R"({"$type": "Definition", "waves": [{"count": 1}], "number": 4, "offset": {"x": 1}})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write("defs/Nested", c.json);
        try {
            Resources::Load("defs/Nested");
            // Reached only when the load succeeded, which is right only for the case with an empty
            // field name. An EXPECT and not a FAIL, so the remaining cases still run.
            EXPECT_STREQ(c.field, "") << "loaded";
        } catch (const AssetFormatError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_THAT(e.what(), HasSubstr("no such field"));
        }
        // A case that loads leaves its asset cached under the shared path; without this, a case
        // after it would get that asset and not its own file.
        Resources::UnloadUnusedAssets();
    }
}

// One file is one cache entry whatever the spelling, and no spelling reaches outside the root.
TEST_F(BadDataTest, PathsAreNormalisedAndKeptInsideTheRoot) {
    Write("secret", R"({"$type": "Definition", "number": 13})");
    Write("inner/defs/Next", R"({"$type": "Definition", "number": 7})");
    Write("inner/defs/Leaks", R"({"$type": "Definition", "next": "../secret"})");
    // Moves the root one folder down after the files are written. "../secret" now names a file
    // that exists, so its refusal cannot come from a missing file.
    Resources::SetAssetsRoot(_root / "inner");
    const std::shared_ptr<Asset> next = Resources::Load("defs/Next");
    ASSERT_TRUE(next);
    // A ".." is fine while the path stays inside the root, and a leading slash means the root
    // itself, not that of the file system.
    for (const char* spelling : {"defs/../defs/Next", "./defs//Next", "/defs/Next", "defs/./Next"}) {
        EXPECT_EQ(Resources::Load(spelling), next) << spelling;
    }
    EXPECT_EQ(Resources::CachedCount(), 1u);
    EXPECT_EQ(next->Path(), "defs/Next");
    // The length 11 counts the nine characters of "defs/Next", the zero and the "x". Without it
    // the string would end at the zero and become a valid path.
    const std::string refused[] = {"../secret", "defs/../../secret", "..", std::string("defs/Next\0x", 11)};
    for (const std::string& outside : refused) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(Resources::Load(outside), std::invalid_argument);
    }
    // The loop above has shown that this path throws; here its message must quote the path as the
    // caller spelled it.
    try {
        Resources::Load("defs/../../secret");
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("'defs/../../secret' leads outside the assets root"));
    }
    // A question about a path outside the root is answered with false and does not throw.
    EXPECT_FALSE(SceneManager::CanLoad("../../secret"));
    try {
        // The same kind of path inside a file is a fault of the file, so it arrives as a format
        // error with file and field, not as std::invalid_argument.
        Resources::Load("defs/Leaks");
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), HasSubstr("defs/Leaks.json"));
        EXPECT_EQ(e.Field(), "next");
        EXPECT_THAT(e.what(), HasSubstr("outside the assets root"));
    }
    // Still only the asset held by next: the definition with the refused reference was not kept.
    EXPECT_EQ(Resources::CachedCount(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
