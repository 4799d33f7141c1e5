#include "core/extensions/StringExtensions.h"

#include "base/runtime/CultureInfo.h"

#include <algorithm>
#include <regex>

namespace quarnis {

namespace {
bool IgnoresCase(StringComparison comp) {
    return comp == StringComparison::CurrentCultureIgnoreCase || comp == StringComparison::InvariantCultureIgnoreCase ||
           comp == StringComparison::OrdinalIgnoreCase;
}
} // namespace

// The culture stand-in compares letters as ASCII, so the culture modes differ from the ordinal ones
// only in whether case is ignored.
bool StringExtensions::Contains(std::optional<std::string_view> source, std::string_view toCheck,
                                StringComparison comp) {
    if (!source) return false;
    if (!IgnoresCase(comp)) return source->find(toCheck) != std::string_view::npos;
    const auto& invariant = base::runtime::CultureInfo::Invariant();
    return invariant.ToLower(*source).find(invariant.ToLower(toCheck)) != std::string::npos;
}

std::string StringExtensions::Nicify(std::string_view text) {
    static const std::regex capitalInsideWord("(\\B[A-Z])");
    std::string spaced = std::regex_replace(std::string(text), capitalInsideWord, " $1");
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return base::runtime::CultureInfo::Current().ToTitleCase(spaced);
}

} // namespace quarnis
