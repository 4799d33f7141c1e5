/*
 * Checks which strings a Text accepts once its font's character set is given.
 */
#include "engine/ui/Text.h"

#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class TextFontCharacters : public engine::test::EngineTest {};

TEST_F(TextFontCharacters, ATextIsDrawableOnlyWhenTheFontHasEachOfItsCharacters) {
    engine::Text& text = *engine::SceneObject::Create("Label")->AddComponent<engine::Text>();
    EXPECT_TRUE(text.HasCharacters("\u20AC \u20BD")) << "an empty set draws every character";
    text.SetFontCharacters("0123456789.,$ \u20AC");
    // One missing character is enough to refuse a string, as the R in "R$". The empty string has
    // nothing to miss. The last two rows are broken UTF-8, a sequence cut short and a byte UTF-8
    // never uses, and are refused.
    const struct {
        const char* text;
        bool drawable;
    } cases[] = {
        {"$19.99", true}, {"19,99 \u20AC", true}, {"19.99 \u20BD", false}, {"R$", false},
        {"", true},       {"\xE2\x82", false},    {"\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(text.HasCharacters(c.text), c.drawable) << c.text;
}

} // namespace
