/*
 * Checks typed text at two levels. The table tests call TextTyping::Write on a slot filled by hand
 * with the progress given, so no frame or clock takes part. The last test makes ready-made text
 * tweens on real components and lets frames move them, which adds the start text, the ease and the
 * write back into the component.
 */
#include "TweenTest.h"

#include "platform/tween/TextTweens.h"
#include "platform/tween/TextTyping.h"

#include "engine/core/Random.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

#include <string>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using detail::TextSlot;
using detail::TextTyping;

// Fills a new slot for one call, so no case sees state left by another; scrambling and seed keep
// the slot's defaults.
std::string Typed(std::string start, std::string end, float progress, bool richText = true) {
    TextSlot slot;
    slot.start = std::move(start);
    slot.end = std::move(end);
    slot.richText = richText;
    std::string out;
    TextTyping::Write(slot, progress, out);
    return out;
}

TEST(TextTypingTest, TypesTheEndOverTheStart) {
    struct Case {
        const char* start;
        const char* end;
        float progress;
        bool richText;
        const char* expected;
    };
    // The typed count is progress times length, rounded down: 5 * 0.5 = 2.5 types "He". Tags are
    // not counted, so the bold "Hi" plus " you" has 6 characters and 0.2 types one. For "XY" at
    // 0.5 one character is typed and the whole is 10 + (2 - 10) * 0.5 = 6 long, so five old
    // characters follow, from the second on.
    const Case cases[] = {
        {"", "Hello", 0.0f, true, ""},
        {"", "Hello", 0.5f, true, "He"},
        {"", "Hello", 1.0f, true, "Hello"},
        {"", "Hello", 1.5f, true, "Hello"}, // clamped
        {"abcdefghij", "XY", 0.0f, true, "abcdefghij"},
        {"abcdefghij", "XY", 0.5f, true, "Xbcdef"}, // the start shortens from 10 toward 2
        {"abcdefghij", "XY", 1.0f, true, "XY"},
        {"", "<b>Hi</b> you", 0.2f, true, "<b>H</b>"}, // tags are kept whole, typed or not
        {"", "<b>Hi</b> you", 0.5f, true, "<b>Hi</b> "},
        {"", "<b>Hi</b>", 0.5f, false, "<b>H"},        // without rich text a tag is text
        {"", "h\xC3\xA9llo", 0.4f, true, "h\xC3\xA9"}, // a two-byte character is never split
        {"", "a < b", 0.6f, true, "a <"},              // a "<" without ">" is a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Typed(c.start, c.end, c.progress, c.richText), c.expected)
            << c.start << " -> " << c.end << " at " << c.progress;
    }
}

TEST(TextTypingTest, ScramblingFillsWhatIsStillToTypeFromItsSet) {
    TextSlot slot;
    slot.end = "ABCDEFGH";
    slot.seed = 42;
    struct Case {
        ScrambleMode mode;
        std::string custom;
        std::string allowed;
    };
    const Case cases[] = {
        {ScrambleMode::Uppercase, "", std::string(TextTyping::kUppercase)},
        {ScrambleMode::Lowercase, "", std::string(TextTyping::kLowercase)},
        {ScrambleMode::Numerals, "", std::string(TextTyping::kNumerals)},
        {ScrambleMode::All, "", std::string(TextTyping::kAll)},
        {ScrambleMode::Custom, "", std::string(TextTyping::kAll)},
        {ScrambleMode::Custom, "xy", "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        slot.scramble = c.mode;
        slot.scrambleChars = c.custom;
        std::string out;
        // A quarter of 8 characters types "AB" and the other 6 are filled, so the length is
        // already the final one. An empty custom set falls back to kAll.
        TextTyping::Write(slot, 0.25f, out);
        ASSERT_EQ(out.size(), 8u);
        EXPECT_EQ(out.substr(0, 2), "AB");
        for (char ch : out.substr(2)) EXPECT_NE(c.allowed.find(ch), std::string::npos) << ch;
        TextTyping::Write(slot, 1.0f, out);
        EXPECT_EQ(out, "ABCDEFGH");
    }
    // Characters of several bytes are drawn whole.
    slot.scramble = ScrambleMode::Custom;
    slot.scrambleChars = "\xC3\xA9\xC3\xB1";
    std::string out;
    TextTyping::Write(slot, 0.0f, out);
    // 8 characters of 2 bytes each. Both in the set begin with the byte C3, so finding it at the
    // even indexes shows that none was cut.
    ASSERT_EQ(out.size(), 16u);
    for (std::size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i], '\xC3');
}

class TextTweenTest : public TweenTest {};

TEST_F(TextTweenTest, ReadyMadeTypingWritesTheTextAndEndsOnTheEndText) {
    auto* text = engine::SceneObject::Create("Text")->AddComponent<engine::Text>();
    text->SetText("old");
    auto* label = engine::SceneObject::Create("Label")->AddComponent<engine::RichTextLabel>();
    TextTweens::Text(text, "Hello there", 0.2f).SetEase(Ease::Linear);
    engine::Random::InitState(7);
    TextTweens::Text(label, "<i>Go</i>", 0.2f, true, ScrambleMode::Numerals).SetEase(Ease::Linear);
    // 0.1 of 0.2 s: 11 * 0.5 = 5.5 types "Hello", which already covers the 3 characters of "old".
    // The label has typed 1 of 2, and its filler stands after the closing tag, so it is the last
    // character.
    Frames(5);
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_EQ(label->GetText().substr(0, 8), "<i>G</i>");
    EXPECT_NE(std::string(TextTyping::kNumerals).find(label->GetText().back()), std::string::npos);
    Frames(6);
    EXPECT_EQ(text->GetText(), "Hello there");
    EXPECT_EQ(label->GetText(), "<i>Go</i>");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
