/*
 * Walks two snapshot trees side by side and reports each difference with the path of the object it
 * was found on.
 */
#include "tests/engine/templates/SameTree.h"

#include "engine/assets/Json.h"

#include <gtest/gtest.h>

namespace engine::test {

void ExpectSameTree(const TemplateNode& a, const TemplateNode& b, const std::string& where) {
    const std::string at = where + a.path;
    EXPECT_EQ(a.name, b.name) << at;
    EXPECT_EQ(a.path, b.path) << at;
    EXPECT_EQ(a.active, b.active) << at;
    EXPECT_EQ(a.layer, b.layer) << at;
    EXPECT_EQ(a.tag, b.tag) << at;
    EXPECT_EQ(a.transformType, b.transformType) << at;
    EXPECT_EQ(TreeOf(a.transform), TreeOf(b.transform)) << at;
    // Ends this call on a mismatch, since the loop below indexes both lists by the size of the
    // first.
    ASSERT_EQ(a.components.size(), b.components.size()) << at;
    for (std::size_t i = 0; i < a.components.size(); ++i) {
        EXPECT_EQ(a.components[i].type, b.components[i].type) << at << " #" << i;
        EXPECT_EQ(TreeOf(a.components[i].fields), TreeOf(b.components[i].fields)) << at << " #" << i;
    }
    ASSERT_EQ(a.children.size(), b.children.size()) << at;
    // A node's path already starts at its root, so `where` is passed on unchanged.
    for (std::size_t i = 0; i < a.children.size(); ++i) ExpectSameTree(a.children[i], b.children[i], where);
}

} // namespace engine::test
