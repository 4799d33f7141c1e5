#pragma once
// The player's language, kept in the preferences so that it is applied before the first text shows,
// long before the save data loads.

#include <string>
#include <string_view>

namespace quarnis {

class LanguagePreference {
public:
    static constexpr std::string_view Key = "Language";

    // Makes the kept language current; a kept language that is no longer known is dropped with a
    // warning and the start language stays.
    static void ApplySaved();
    // Makes the language current and keeps it; false (nothing kept) for a language that is not known.
    static bool Choose(const std::string& language);
};

} // namespace quarnis
