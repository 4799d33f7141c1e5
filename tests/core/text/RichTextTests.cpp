/*
 * Checks how RichText trees of text and tags are built with operators and HT helpers and then
 * rendered to markup. Nodes can share their child lists, so several tests change one object and
 * look at the effect on another. Rendering uses a static string builder whose settings persist
 * between tests, so the tests that change them have a fixture that restores them.
 */
#include "core/text/RichText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/EditorSkinColorHtmlTagPreset.h"
#include "core/text/Emoji.h"
#include "core/text/HT.h"
#include "engine/math/Color.h"

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

std::string Render(const RichText& text) { return text.ToString(); }

// Restores the static builder settings a test changes.
class RichTextBuilderTest : public ::testing::Test {
protected:
    // These settings are static, so a test that left caching off or a different minimum would
    // affect every later rendering.
    void TearDown() override {
        RichText::SetCacheStringBuilder(true);
        RichText::SetCachedStringBuilderMinCapacity(512);
    }
};

TEST(RichText, TagsNestWithTheLastAddedOutermost) {
    // Each further tag wraps what is already there: BOLD is applied first and ends up inside, RED
    // second and outside.
    EXPECT_EQ(Render("abc" / RichText::BOLD / RichText::RED), "<color=#ff0000ff><b>abc</b></color>");
    EXPECT_EQ(Render(HT::Bold("x") + HT::Italic("y")), "<b>x</b><i>y</i>");
    EXPECT_EQ(Render(HT::Red(HT::Bold("a"))), "<color=#ff0000ff><b>a</b></color>");
    EXPECT_EQ(Render(HT::Size("x", 12)), "<size=12>x</size>");
    EXPECT_EQ(Render("x" / RichText::Size(12)), "<size=12>x</size>");
    // Without a number this gives 25, whereas HT::Size without one gives 12, as the wrapper table
    // below shows.
    EXPECT_EQ(Render("x" / RichText::Size()), "<size=25>x</size>");
    EXPECT_EQ(Render("x" / RichText::Size("3em")), "<size=3em>x</size>");
}

TEST(RichText, EmptyAndAbsentPartsRenderNothing) {
    RichText none;
    // A RichText without content ignores what is added to it and still renders as nothing.
    none.Add(RichText("ignored"));
    EXPECT_EQ(Render(none), "");
    EXPECT_EQ(Render(RichText(static_cast<const char*>(nullptr))), "");
    EXPECT_EQ(Render(RichText::EMPTY), "");
    // The empty first part is skipped and does not hide the second.
    EXPECT_EQ(Render(RichText("", "x")), "x");
}

TEST(RichText, WrappersRenderAroundText) {
    struct Case {
        RichText value;
        const char* expected;
    };
    const Case cases[] = {
        {HT::Italic("t"), "<i>t</i>"},
        {HT::BctRound("t"), "(t)"},
        {HT::BctCurly("t"), "{t}"},
        {HT::BctSquare("t"), "[t]"},
        {HT::BctAngle("t"), "<t>"},
        {HT::Space("a"), "a "},
        {HT::NewLine("a"), "a\n"},
        {HT::Cyan("t"), "<color=#00ffffff>t</color>"},
        {HT::Magenta("t"), "<color=#ff00ffff>t</color>"},
        {HT::Lightblue(std::string("t")), "<color=#add8e6ff>t</color>"},
        {HT::Color("t", "orange"), "<color=orange>t</color>"},
        {HT::Size(RichText("t")), "<size=12>t</size>"},
    };
    // Each row is rendered on its own, so one wrong wrapper does not hide the others.
    for (const Case& c : cases) EXPECT_EQ(Render(c.value), c.expected);
}

TEST(RichText, EngineColourIsWrittenAsUpperCaseRGBA) {
    // A local struct with these four fields is accepted just like engine::Color. The alpha of 0.2
    // gives 0.2 * 255 = 51, written as 33.
    struct Rgba {
        float r, g, b, a;
    };
    // Clamped to 0..1; 0.5 * 255 = 127.5 rounds to even (128), 1.5 clamps to FF, -1 to 00.
    EXPECT_EQ(Render(HT::Color("t", Rgba{1.5f, 0.5f, -1.0f, 0.2f})), "<color=#FF800033>t</color>");
    EXPECT_EQ(Render(HT::Color(HT::Bold("t"), Rgba{0.0f, 0.0f, 1.0f, 1.0f})), "<color=#0000FFFF><b>t</b></color>");
    EXPECT_EQ(Render(HT::Color("t", engine::Color::Magenta())), "<color=#FF00FFFF>t</color>");
}

// A text node keeps its text inside what is appended to it: "a" + "c" is "ac", not "ca".
TEST(RichText, TextNodeWithChildrenKeepsItsTextFirst) {
    EXPECT_EQ(Render(RichText("a") + "c"), "ac");
    EXPECT_EQ(Render(HT::Bold(RichText("t"))), "<b>t</b>");
    EXPECT_EQ(Render(HT::Bold(RichText("a")) + "c"), "<b>a</b>c");
}

TEST(RichText, OperatorsShareOrCopyTheLeftOperandAsDocumented) {
    RichText left("a");
    // With a RichText on the right, the result is a new node and left itself does not gain the
    // "b".
    RichText sum = left + RichText("b");
    EXPECT_EQ(Render(sum), "ab");
    left.Add(RichText("!"));
    // The sum holds a copy of left, which shares left's list.
    EXPECT_EQ(Render(sum), "a!b");

    // With plain text on the right, left itself is changed, so both objects render "a!c". This is
    // the difference from the sum above.
    RichText appended = left + "c";
    EXPECT_EQ(Render(left), "a!c");
    EXPECT_EQ(Render(appended), "a!c");
    // Text in front of a tag goes inside it rather than before it.
    EXPECT_EQ(Render("x" + RichText::Size(1)), "<size=1>x</size>");
}

TEST(RichText, PresetUsedOnTheLeftChangesThePresetEverywhere) {
    // The const does not protect the preset, because the operator adds to the child list that its
    // copies share. A preset used on the left therefore keeps "inside" for later uses.
    const RichText preset = RichText::Color("#123");
    RichText onLeft = preset / RichText("inside");
    EXPECT_EQ(Render(onLeft), "<color=#123>inside</color>");
    // Everything that holds the preset now carries its new child.
    EXPECT_EQ(Render("x" / preset), "<color=#123>xinside</color>");
}

TEST_F(RichTextBuilderTest, SharedBuilderIsMadeOnceAndDroppedBySettings) {
    RichText::SetCacheStringBuilder(true);
    // The shared builder is created by rendering, so one render is needed before its capacity can
    // be checked.
    Render(HT::Bold("warm up"));
    // At least, not exactly: a string may reserve more than was asked for.
    EXPECT_GE(RichText::SharedStringBuilderCapacity(), 512u);

    // Switching caching off drops the builder at once, and the render that follows works without
    // creating a new one.
    RichText::SetCacheStringBuilder(false);
    EXPECT_EQ(RichText::SharedStringBuilderCapacity(), 0u);
    EXPECT_EQ(Render(HT::Bold("x")), "<b>x</b>");
    EXPECT_EQ(RichText::SharedStringBuilderCapacity(), 0u);

    RichText::SetCacheStringBuilder(true);
    Render(HT::Bold("x"));
    EXPECT_GE(RichText::SharedStringBuilderCapacity(), 512u);

    // The current builder is too small for the new minimum, so it is dropped here and made again
    // by the next render, not by the setter.
    RichText::SetCachedStringBuilderMinCapacity(4096);
    EXPECT_EQ(RichText::SharedStringBuilderCapacity(), 0u);
    EXPECT_EQ(Render(HT::Bold("y")), "<b>y</b>");
    EXPECT_GE(RichText::SharedStringBuilderCapacity(), 4096u);
    // A smaller minimum keeps the larger builder.
    RichText::SetCachedStringBuilderMinCapacity(16);
    EXPECT_GE(RichText::SharedStringBuilderCapacity(), 4096u);
}

TEST(RichText, RenderingIntoAGivenBuilderEmptiesItFirst) {
    // The old content must not show up in front of the result, and the builder must afterwards
    // hold the same text that is returned.
    std::string builder = "old";
    EXPECT_EQ(HT::Bold("n").ToString(builder), "<b>n</b>");
    EXPECT_EQ(builder, "<b>n</b>");
}

TEST(EditorSkinColorHtmlTagPreset, ColorIsTheDarkTag) {
    // The light color comes first and the dark one second; Color() gives the second.
    EditorSkinColorHtmlTagPreset preset("#948200", "#FFFA5C");
    EXPECT_EQ(Render("t" / preset.Color()), "<color=#FFFA5C>t</color>");
    EXPECT_EQ(Render("t" / preset.LightColor), "<color=#948200>t</color>");
    // Same order as the constructor: BOLD is the light tag and ITALIC the dark one, so Color()
    // renders as italic.
    auto fromTags = EditorSkinColorHtmlTagPreset::FromTags(RichText::BOLD, RichText::ITALIC);
    EXPECT_EQ(Render("t" / fromTags.Color()), "<i>t</i>");
}

TEST(Emoji, SymbolsAreTheirUtf8CodePoints) {
    // Written as bytes, so the comparison does not depend on the encoding of this source file.
    EXPECT_EQ(Emoji::Love, "\xE2\x9D\xA4");
    EXPECT_EQ(Emoji::Bug, "\xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF");
    // substr counts bytes, not characters: one for the parenthesis and three for the character
    // after it.
    EXPECT_EQ(Emoji::Sniper.substr(0, 4), "(\xE3\x80\x80");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
