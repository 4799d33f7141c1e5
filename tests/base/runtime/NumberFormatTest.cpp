/*
 * Checks turning numbers into text and back under different cultures. FormatNumber takes an empty
 * format, a letter with an optional precision such as N2, or a pattern such as 0.00;
 * FormatComposite places such results in a text with numbered items. The parse functions report
 * success as a bool, write the value through a reference, and accept more notations when the
 * styles allow them. Format calls that name no culture use the current one, which is shared state
 * that a test must put back.
 */
#include "base/runtime/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::CultureInfo;
using base::runtime::FormatComposite;
using base::runtime::FormatNumber;
using base::runtime::NumberStyles;

// A culture with "," as decimal mark and "." between groups.
CultureInfo CommaCulture() { return CultureInfo::GetCultureInfo("de-DE"); }

struct DoubleCase {
    double value;
    const char* format;
    const char* invariant;
    const char* comma;
};

TEST(NumberFormat, DoublesInInvariantAndCommaCultures) {
    // An empty format writes up to 15 digits plainly and turns to an exponent at 1e15 or at
    // 0.00001. In patterns, 0 forces a digit and # drops it when not needed; % multiplies by 100,
    // so 0.256 gives 26%; semicolons part the positive, negative and zero forms; quoted text is
    // copied. R gives enough digits to restore the double.
    const std::vector<DoubleCase> cases = {
        {0.1 + 0.2, "", "0.3", "0,3"}, // 15 significant digits hide the binary noise
        {1.0 / 3.0, "G", "0.333333333333333", "0,333333333333333"},
        {123456789012345.0, "", "123456789012345", "123456789012345"},
        {1e15, "", "1E+15", "1E+15"},
        {0.0001, "", "0.0001", "0,0001"},
        {0.00001, "", "1E-05", "1E-05"},
        {-2.5, "", "-2.5", "-2,5"},
        {1234.5678, "0.00", "1234.57", "1234,57"},
        {2.675, "0.00", "2.68", "2,68"}, // the 15-digit text rounds half away from zero
        {0.125, "0.00", "0.13", "0,13"},
        {-0.125, "0.00", "-0.13", "-0,13"},
        {-0.001, "0.00", "0.00", "0,00"}, // no minus sign on a zero result
        {5.0, "0.00", "5.00", "5,00"},
        {2.5, "0", "3", "3"},
        {-2.5, "0", "-3", "-3"},
        {0.4, "0", "0", "0"},
        {7.0, "00", "07", "07"},
        {123.0, "00", "123", "123"},
        {1.5, "0.##########", "1.5", "1,5"},
        {3.0, "0.##########", "3", "3"},
        // An all-zero fraction longer than a short string's buffer: the kept digits stop at none.
        {3.0, "0.####################", "3", "3"},
        {1.0 / 3.0, "0.##########", "0.3333333333", "0,3333333333"},
        {0.5, "#.##", ".5", ",5"},
        {1234567.891, "#,##0.00", "1,234,567.89", "1.234.567,89"},
        {0.256, "0%", "26%", "26%"},
        {1234567.0, "#,##0,", "1,235", "1.235"}, // a comma before the end scales by a thousand
        {12.3456, "0.## 'pts'", "12.35 pts", "12,35 pts"},
        {-5.0, "0;(0)", "(5)", "(5)"},
        {0.0, "0;(0);'zero'", "zero", "zero"},
        {1.25, "F1", "1.3", "1,3"},
        {1.0, "F1", "1.0", "1,0"},
        {-1.04, "F1", "-1.0", "-1,0"},
        {1234.5, "F", "1234.50", "1234,50"},
        {1234567.5, "N0", "1,234,568", "1.234.568"},
        {-1234.567, "N2", "-1,234.57", "-1.234,57"},
        {0.5, "N0", "1", "1"},
        {0.1234, "P1", "12.3 %", "12,3 %"},
        {12345.678, "E2", "1.23E+004", "1,23E+004"},
        {0.1 + 0.2, "R", "0.30000000000000004", "0,30000000000000004"},
        {std::numeric_limits<double>::infinity(), "0.00", "Infinity", "Infinity"},
        {std::nan(""), "", "NaN", "NaN"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format, CultureInfo::Invariant()), c.invariant)
            << c.value << " with \"" << c.format << "\"";
        EXPECT_EQ(FormatNumber(c.value, c.format, CommaCulture()), c.comma)
            << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, FloatsUseSevenSignificantDigits) {
    // An empty format keeps seven significant digits. 16777216 needs eight, so it becomes
    // 1.677722E+07, and 1e7 also turns to an exponent, while 1234567 fits and stays plain.
    const std::vector<std::pair<float, const char*>> cases = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {16777216.0f, "1.677722E+07"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {-0.5f, "-0.5"},
        {3.14159265f, "3.141593"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatNumber(value, "", CultureInfo::Invariant()), expected);
    // 0.285f is 0.28499999...; its seven-digit text is 0.2850000, which rounds up.
    EXPECT_EQ(FormatNumber(0.285f, "0.00", CultureInfo::Invariant()), "0.29");
    EXPECT_EQ(FormatNumber(1.5f, "F1", CultureInfo::Invariant()), "1.5");
}

struct IntegerCase {
    std::int64_t value;
    const char* format;
    const char* invariant;
    const char* comma;
};

TEST(NumberFormat, IntegersInInvariantAndCommaCultures) {
    // D pads with zeros to a digit count that leaves out the sign, so -7 with D3 is -007. X takes
    // the case of its letter and pads too: x4 turns 255 into 00ff. G2 leaves two digits of 1200
    // and writes 1.2E+03. INT64_MIN is an edge case because its magnitude does not fit in a signed
    // 64-bit integer, so plain negation would overflow.
    const std::vector<IntegerCase> cases = {
        {42, "", "42", "42"},
        {-42, "G", "-42", "-42"},
        {5, "D1", "5", "5"},
        {5, "D2", "05", "05"},
        {123, "D2", "123", "123"},
        {-7, "D3", "-007", "-007"},
        {0, "D2", "00", "00"},
        {1234567, "N0", "1,234,567", "1.234.567"},
        {-1234567, "N0", "-1,234,567", "-1.234.567"},
        {999, "N0", "999", "999"},
        {1234, "N2", "1,234.00", "1.234,00"},
        {5, "F1", "5.0", "5,0"},
        {7, "00", "07", "07"},
        {5, "0.00", "5.00", "5,00"},
        {255, "X", "FF", "FF"},
        {255, "x4", "00ff", "00ff"},
        {INT64_MIN, "", "-9223372036854775808", "-9223372036854775808"},
        {INT64_MAX, "N0", "9,223,372,036,854,775,807", "9.223.372.036.854.775.807"},
        // Zero and trailing zeros through the significant-digit and exponent forms.
        {0, "", "0", "0"},
        {0, "E1", "0.0E+000", "0,0E+000"},
        {100, "E2", "1.00E+002", "1,00E+002"},
        {1200, "G2", "1.2E+03", "1,2E+03"},
        {1000, "N0", "1,000", "1.000"},
        {100, "#.##", "100", "100"},
        {0, "#.##", "", ""},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format, CultureInfo::Invariant()), c.invariant) << c.value << " " << c.format;
        EXPECT_EQ(FormatNumber(c.value, c.format, CommaCulture()), c.comma) << c.value << " " << c.format;
    }
    // A 32-bit -1 is written from its own 32 bits, giving eight digits; widened to 64 bits first
    // it would give sixteen.
    EXPECT_EQ(FormatNumber(std::int32_t{-1}, "X", CultureInfo::Invariant()), "FFFFFFFF");
}

TEST(NumberFormat, MisappliedOrUnknownSpecifiersThrow) {
    // D and X take integers only, so a double is refused rather than rounded; Q is not a known
    // specifier.
    EXPECT_THROW(FormatNumber(1.5, "D2", CultureInfo::Invariant()), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1.5, "X", CultureInfo::Invariant()), std::invalid_argument);
    EXPECT_THROW(FormatNumber(std::int64_t{1}, "Q", CultureInfo::Invariant()), std::invalid_argument);
}

TEST(NumberFormat, DefaultCultureIsTheCurrentOne) {
    // A copy, so that changing the current culture does not change what is put back.
    const CultureInfo saved = CultureInfo::Current();
    CultureInfo::SetCurrent(CommaCulture());
    EXPECT_EQ(FormatNumber(1.5), "1,5");
    EXPECT_EQ(FormatComposite("{0:0.##} %", 12.345), "12,35 %");
    // Later tests in the same process that rely on the current culture would otherwise format with
    // a decimal comma.
    CultureInfo::SetCurrent(saved);
    EXPECT_EQ(FormatNumber(1.5), "1.5");
}

struct Point {
    std::string ToString() const { return "(1, 2)"; }
};

TEST(CompositeFormat, ReplacesItemsWithFormatsAlignmentAndEscapes) {
    const CultureInfo& inv = CultureInfo::Invariant();
    EXPECT_EQ(FormatComposite(inv, "{0}", 42), "42");
    EXPECT_EQ(FormatComposite(inv, "({0}, {1})", 1.5f, 2.0f), "(1.5, 2)");
    EXPECT_EQ(FormatComposite(inv, "{0:D1}d{1}{2:D2}h", 3, ":", 4), "3d:04h");
    EXPECT_EQ(FormatComposite(inv, "{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(FormatComposite(inv, "{1} {0}", "world", std::string("hello")), "hello world");
    // The outer pairs are escapes for literal braces and the inner one is the item; a bool is
    // written as True.
    EXPECT_EQ(FormatComposite(inv, "{{{0}}}", true), "{True}");
    // A positive width pads on the left and a negative one on the right, here to four characters.
    EXPECT_EQ(FormatComposite(inv, "[{0,4}][{0,-4}]", 7), "[   7][7   ]");
    EXPECT_EQ(FormatComposite(inv, "{0:00}%", 5), "05%");
    EXPECT_EQ(FormatComposite(inv, "at {0}", Point{}), "at (1, 2)");
    EXPECT_EQ(FormatComposite(inv, "no items"), "no items");
}

TEST(CompositeFormat, BadItemsThrow) {
    const CultureInfo& inv = CultureInfo::Invariant();
    // Written out instead of EXPECT_THROW so that the message can be compared too. Index 1 is out
    // of range, since one argument gives index 0 alone.
    try {
        FormatComposite(inv, "{0} {1}", 1);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Index (zero based) must be greater than or equal to zero and less than the "
                               "size of the argument list.");
    }
    for (const char* text : {"{", "}", "{0", "{x}", "{-1}", "{0:D2", "a } b", "{0,}"})
        EXPECT_THROW(FormatComposite(inv, text, 1), std::invalid_argument) << text;
}

TEST(NumberParse, DoublesWithCultureAndStyles) {
    double value = 0;
    // Outer spaces, sign, group comma and exponent are read together: -1234.5 times 10.
    EXPECT_TRUE(base::runtime::TryParseDouble(" -1,234.5e1 ", value));
    EXPECT_DOUBLE_EQ(value, -12345.0);
    EXPECT_TRUE(base::runtime::TryParseDouble("1.234,5", value, CommaCulture()));
    EXPECT_DOUBLE_EQ(value, 1234.5);
    // Too large for a double, yet this counts as parsed and gives infinity, unlike the integer
    // parsers below, which refuse overflow.
    EXPECT_TRUE(base::runtime::TryParseDouble("1e400", value));
    EXPECT_TRUE(std::isinf(value));
    EXPECT_TRUE(base::runtime::TryParseDouble("NaN", value));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(base::runtime::TryParseDouble(".5", value));
    EXPECT_DOUBLE_EQ(value, 0.5);
    for (const char* bad : {"", " ", "-", "1.2.3", "abc", "1e", "1,5x", "(1)", "--1", ".", "1 2"})
        EXPECT_FALSE(base::runtime::TryParseDouble(bad, value)) << bad;
    // The point groups digits in this culture. Failing or reading another number would both do,
    // but the result must not be one and a half.
    EXPECT_FALSE(base::runtime::TryParseDouble("1.5", value, CommaCulture()) && value == 1.5);
}

TEST(NumberParse, IntegersRejectOverflowAndHonourStyles) {
    std::int64_t value = 0;
    EXPECT_TRUE(base::runtime::TryParseInt64("-9223372036854775808", value));
    EXPECT_EQ(value, INT64_MIN);
    EXPECT_FALSE(base::runtime::TryParseInt64("9223372036854775808", value));
    // Group commas need a style that allows them; with Any, the next call takes them and reads the
    // brackets as a minus.
    EXPECT_FALSE(base::runtime::TryParseInt64("1,234", value));
    EXPECT_TRUE(base::runtime::TryParseInt64("(1,234)", value, CultureInfo::Invariant(), NumberStyles::Any));
    EXPECT_EQ(value, -1234);
    // A fraction of zeros leaves an integer and is accepted; 12.5 would lose its half and is
    // refused.
    EXPECT_TRUE(base::runtime::TryParseInt64("12.000", value, CultureInfo::Invariant(), NumberStyles::Any));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(base::runtime::TryParseInt64("12.5", value, CultureInfo::Invariant(), NumberStyles::Any));
    EXPECT_TRUE(base::runtime::TryParseInt64("5-", value, CultureInfo::Invariant(), NumberStyles::Any));
    EXPECT_EQ(value, -5);
    for (const char* bad : {"", "+", "1.0", "0x10", "12a", " - 1 x"})
        EXPECT_FALSE(base::runtime::TryParseInt64(bad, value)) << bad;
    std::int32_t small = 0;
    EXPECT_FALSE(base::runtime::TryParseInt32("2147483648", small));
    EXPECT_TRUE(base::runtime::TryParseInt32("-2147483648", small));
    EXPECT_EQ(small, INT32_MIN);
}

TEST(NumberParse, CurrencySymbolOnceBeforeOrAfterTheDigitsWhenAllowed) {
    struct Case {
        const char* text;
        bool parses;
        double value;
    };
    // The currency sign may stand before or after the digits, inside brackets and beside a minus
    // or a space. Twice, or with no digits, it makes the parse fail.
    for (const Case& c : std::vector<Case>{{"\u00a412.5", true, 12.5},
                                           {"-\u00a4 3", true, -3},
                                           {"(\u00a41,000)", true, -1000},
                                           {"7 \u00a4", true, 7},
                                           {"\u00a41\u00a4", false, 0},
                                           {"\u00a4", false, 0}}) {
        double value = 0;
        EXPECT_EQ(base::runtime::TryParseDouble(c.text, value, CultureInfo::Invariant(), NumberStyles::Any), c.parses)
            << c.text;
        if (c.parses) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    double value = 0;
    // Without a style that allows it, the symbol makes the parse fail.
    EXPECT_FALSE(base::runtime::TryParseDouble("\u00a412", value));
}

TEST(CultureInfo, TitleCaseAndNamedCultures) {
    const CultureInfo& inv = CultureInfo::Invariant();
    // Words in capitals stay as they are, so NASA is kept while wORLD becomes World. An apostrophe
    // does not start a new word but a hyphen does, and in 3rd the first letter is raised, as the
    // digit has no case.
    EXPECT_EQ(inv.ToTitleCase("hello wORLD of NASA, it's 3rd-time"), "Hello World Of NASA, It's 3Rd-Time");
    EXPECT_EQ(CultureInfo::GetCultureInfo("de-DE").NumberDecimalSeparator(), ",");
    EXPECT_EQ(CultureInfo::GetCultureInfo("").Name(), "");
    EXPECT_THROW(CultureInfo::GetCultureInfo("xx-XX"), std::invalid_argument);
}

TEST(CultureInfo, CurrencyFormatsInTheCultureFoundByItsISOCode) {
    const struct {
        const char* code;
        const char* culture; // "" when none is found
        const char* formatted;
    } cases[] = {
        {"USD", "en-US", "$1,234.50"},
        {"usd", "en-US", "$1,234.50"},
        {"GBP", "en-GB", "\u00A31,234.50"},
        {"EUR", "de-DE", "1.234,50\u00A0\u20AC"},
        {"BRL", "pt-BR", "R$\u00A01.234,50"},
        {"JPY", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The code is matched without regard to case, as usd shows; an empty one, or one with no
        // match such as JPY, gives no culture.
        const std::optional<CultureInfo> culture = CultureInfo::FindSpecificCultureByISOCurrency(c.code);
        ASSERT_EQ(culture.has_value(), *c.culture != '\0');
        // Needed before the dereference below: rows that expect no culture end here.
        if (!culture) continue;
        EXPECT_EQ(culture->Name(), c.culture);
        EXPECT_EQ(FormatNumber(1234.5, "C", *culture), c.formatted);
    }
    // Two decimals by default, so 19.994 rounds down; C0 leaves none, and the minus goes before
    // the symbol.
    EXPECT_EQ(FormatNumber(19.994, "C", CultureInfo::GetCultureInfo("en-US")), "$19.99");
    EXPECT_EQ(FormatNumber(-3.0, "C0", CultureInfo::GetCultureInfo("en-US")), "-$3");
}

} // namespace QUARNIS_FILE_SCOPE
