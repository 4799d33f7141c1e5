#include "services/records/AnalyticsIDExtensions.h"

#include "services/records/IAnalyticsIdentifiable.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

namespace quarnis {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The text as a decimal integer (blanks around it and a sign allowed), or none.
std::optional<std::int64_t> DecimalNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && IsBlank(*begin)) ++begin;
    while (end > begin && IsBlank(end[-1])) --end;
    if (begin < end && *begin == '+') ++begin;
    if (begin == end) return std::nullopt;
    std::int64_t number = 0;
    const auto [last, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || last != end) return std::nullopt;
    return number;
}

} // namespace

void AnalyticsIDExtensions::GenerateIDs(const std::vector<IAnalyticsIdentifiable*>& targets,
                                        const std::vector<IAnalyticsIdentifiable*>& allIdentifiables) {
    if (targets.empty()) return;
    std::unordered_set<std::int64_t> taken;
    std::int64_t highest = -1;
    for (const IAnalyticsIdentifiable* identifiable : allIdentifiables) {
        if (identifiable == nullptr) continue;
        if (const auto number = DecimalNumber(identifiable->AnalyticsID().ID())) {
            taken.insert(*number);
            if (*number > highest) highest = *number;
        }
    }
    for (std::size_t position = 0; position < targets.size(); ++position) {
        IAnalyticsIdentifiable* target = targets[position];
        if (target == nullptr) continue;
        const std::int64_t last = highest + static_cast<std::int64_t>(position) + 1;
        for (std::int64_t number = 0; number <= last; ++number) {
            if (taken.contains(number)) continue;
            target->SetAnalyticsID(quarnis::AnalyticsID(std::to_string(number)));
            taken.insert(number);
            if (number > highest) highest = number;
            break;
        }
    }
}

} // namespace quarnis
