// The shipped managers give a run what it stands on: the spawn pools and the attack service that the
// room's units use.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace quarnis::autoplay::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kAssets = fs::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";

Json Read(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

int CountInTree(const Json& object, const std::string& type) {
    int count = 0;
    if (object.contains("components"))
        for (const Json& component : object["components"]) count += component.value("$type", "") == type ? 1 : 0;
    if (object.contains("children"))
        for (const Json& child : object["children"]) count += CountInTree(child, type);
    return count;
}

TEST(ShippedRunServices, TheLoadOrderBringsOnePoolsAndOneAttackService) {
    const Json order = Read(kAssets / "Settings" / "LoadOrder.json");
    int pools = 0, attacks = 0;
    for (const Json& section : order["LoadSections"])
        for (const Json& item : section["LoadList"]) {
            const fs::path file = kAssets / (item.value("_Template", "") + ".json");
            ASSERT_TRUE(fs::exists(file)) << file;
            const Json root = Read(file)["root"];
            pools += CountInTree(root, "Quarnis.Pools");
            attacks += CountInTree(root, "Quarnis.AttackManager");
        }
    EXPECT_EQ(pools, 1);
    EXPECT_EQ(attacks, 1);
}

} // namespace
} // namespace quarnis::autoplay::test
