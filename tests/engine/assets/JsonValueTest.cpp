#include "engine/assets/JsonValue.h"

#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// The tree lives inside the value: copies must be deep, moves must leave a null behind, and every
// tree must be freed once (the sanitizers check the last).
TEST(JsonValueTest, CopiesAreDeepAndMovesLeaveNull) {
    JsonValue original;
    EXPECT_TRUE(TreeOf(original).is_null());
    TreeOf(original) = Json{{"name", "Enemy"}, {"children", Json::array({1, 2})}};

    JsonValue copy = original;
    TreeOf(copy)["name"] = "Copy";
    EXPECT_EQ(TreeOf(original)["name"], "Enemy");

    JsonValue moved = std::move(copy);
    EXPECT_EQ(TreeOf(moved)["name"], "Copy");
    EXPECT_TRUE(TreeOf(copy).is_null()); // NOLINT(bugprone-use-after-move): a moved tree is null

    copy = original;
    moved = std::move(original);
    EXPECT_EQ(TreeOf(copy), TreeOf(moved));
    EXPECT_EQ(TreeOf(moved)["children"][1], 2);

    // Handles look at the tree inside, not at a copy of it.
    const JsonNode node = moved;
    TreeOf(moved.Slot())["name"] = "Slot";
    EXPECT_EQ(TreeOf(node)["name"], "Slot");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
