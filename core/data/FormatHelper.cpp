/*
 * Turns numbers into text and then groups that text, so grouping never touches the numeric value.
 * The overloads differ in the culture and decimal separator they pass to GroupIntegerPart, which
 * finds the integer digits, pads decimals if asked and calls GroupDigits. The work happens in the
 * shared StringHelper builder, whose previous content is overwritten; callers receive a copy.
 */
#include "core/data/FormatHelper.h"

#include <string_view>

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"
#include "core/data/StringHelper.h"

namespace quarnis::Vanto::Utils::Helpers {
namespace {

using base::runtime::CultureInfo;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Groups the integer digits of a number text in the shared builder. A leading sign stays in front of the
// groups; a text in exponent notation is left as it is, since its digits are not the number's.
std::string GroupIntegerPart(const std::string& text, std::string_view decimalSeparator, int forcedMinDecimalDigits) {
    std::string& builder = StringHelper::StringBuilder();
    builder.assign(text);
    if (builder.find_first_of("eE") != std::string::npos) return builder;

    std::size_t start = 0;
    while (start < builder.size() && !IsDigit(builder[start])) ++start;
    if (start == builder.size()) return builder; // NaN, infinities
    // An empty separator means the text has no decimals, as in the integer overload; searching for
    // it would match at once and leave no integer digits.
    std::size_t mark = decimalSeparator.empty() ? std::string::npos : builder.find(decimalSeparator, start);
    const std::size_t integerEnd = mark == std::string::npos ? builder.size() : mark;
    std::size_t decimals = mark == std::string::npos ? 0 : builder.size() - mark - decimalSeparator.size();

    // Pads but never cuts decimals: with a minimum of 2, "1234.5" becomes "1234.50" and, after
    // grouping, "1,234.50". integerEnd was taken before this, so the appended text is not counted
    // as integer digits.
    if (forcedMinDecimalDigits > 0) {
        if (mark == std::string::npos) builder.append(decimalSeparator);
        if (decimals < static_cast<std::size_t>(forcedMinDecimalDigits))
            builder.append(static_cast<std::size_t>(forcedMinDecimalDigits) - decimals, '0');
    }
    FormatHelper::GroupDigits(builder, start, integerEnd - start);
    return builder;
}

} // namespace

void FormatHelper::GroupDigits(std::string& text, std::size_t start, std::size_t count) {
    if (count <= 3) return;
    // The first group takes the one to three leading digits, so no comma lands at the very front.
    std::size_t position = count % 3 == 0 ? 3 : count % 3;
    // Each step is 4 because the inserted comma shifts the rest by one. For "1234567", commas go
    // in at 1 and 5, giving "1,234,567"; position 9 then equals 7 + 2 and the loop ends.
    for (std::size_t inserted = 0; position < count + inserted; position += 4, ++inserted)
        text.insert(start + position, 1, ',');
}

std::string FormatHelper::FormatLargeNumber(std::int64_t value) {
    return GroupIntegerPart(base::runtime::FormatNumber(value), {}, 0);
}

std::string FormatHelper::FormatLargeNumber(float value) {
    const CultureInfo culture = CultureInfo::Current();
    return GroupIntegerPart(base::runtime::FormatNumber(value, {}, culture), culture.NumberDecimalSeparator(), 0);
}

std::string FormatHelper::FormatLargeNumber(double value, int forcedMinDecimalDigits) {
    const CultureInfo& invariant = CultureInfo::Invariant();
    return GroupIntegerPart(base::runtime::FormatNumber(value, {}, invariant), invariant.NumberDecimalSeparator(),
                            forcedMinDecimalDigits);
}

} // namespace quarnis::Vanto::Utils::Helpers
