// Files written to fail: each gives the one clear error (or a clean result), never a crash or a
// half-built tree.
#include "engine/assets/AssetFormatError.h"
#include "engine/core/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/TempPath.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::test {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

class BadDataTest : public AssetTest {
protected:
    BadDataTest() {
        _root = engine::testing::MakeUniqueTempFolder("bad-data");
        Resources::SetAssetsRoot(_root);
    }
    ~BadDataTest() override {
        std::error_code error;
        fs::remove_all(_root, error);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::path file = _root / (path + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path _root;
};

std::string TemplateWithLink(const std::string& target) {
    return R"({"$type": "Template", "root": {"name": "Parent", "components": [{"$type": "Health"}],
               "children": [{"name": "Child", "components": [{"$type": "Link", "target": )" +
           target + "}]}]}}";
}

TEST_F(BadDataTest, AnIdOfTheWrongShapeIsAFormatError) {
    for (const char* id : {R"({"$id": "x"})", R"({"$id": []})", R"({"$id": [1]})", R"({"$id": [-1, "a"]})"}) {
        SCOPED_TRACE(id);
        Write("templates/BadId", TemplateWithLink(id));
        Resources::UnloadUnusedAssets();
        try {
            Instantiate(Resources::Load<Template>("templates/BadId"));
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_EQ(e.ObjectPath(), "Parent/Child");
            EXPECT_EQ(e.Field(), "Link.target");
        }
        EXPECT_EQ(World::SceneObjectCount(), 0u);
    }
}

// An asset field holding the id of a live asset of another type: an error naming the field and the
// asset, as for a path to the wrong type.
TEST_F(BadDataTest, AnIdOfAnAssetOfAnotherTypeIsAFormatError) {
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
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(BadDataTest, NumbersBeyondTheFieldsRangeAreFormatErrors) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"$type": "Definition", "number": 1e300})", "number"},
        {R"({"$type": "Definition", "number": -1e19})", "number"},
        {R"({"$type": "Definition", "ratio": 1e300})", "ratio"},
        {R"({"$type": "Definition", "kind": 1e30})", "kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write("defs/Range", c.json);
        try {
            Resources::Load("defs/Range");
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_THAT(e.what(), HasSubstr("out of range"));
        }
    }
}

// A chain of children far deeper than any real tree: refused with an error naming the file.
TEST_F(BadDataTest, DeepNestingIsRefused) {
    std::string text = R"({"$type": "Scene", "roots": [)";
    const int depth = 30000;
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
    for (int i = 0; i < 200; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < 200; ++i) text += "]}";
    text += "]}";
    Write("scenes/Sane", text);
    SceneManager::LoadScene("Sane", LoadSceneMode::Additive);
    EXPECT_EQ(World::SceneObjectCount(), 200u);
}

} // namespace
} // namespace engine::test
