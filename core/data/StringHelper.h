#pragma once
// Shared text building: one builder reused by the number texts and left padding, random identifiers.

#include <string>
#include <string_view>

namespace quarnis::Vanto::Utils::Helpers {

class StringHelper {
public:
    // Shared by FormatHelper and AddLeadingChars; main thread only.
    static std::string& StringBuilder();
    static void ResetStringBuilder() { StringBuilder().clear(); }

    // Exactly `length` characters of A-Z, a-z and 0-9 from fresh random unique identifiers.
    // Above 22 (or negative) throws std::out_of_range.
    static std::string GetGloballyUniqueID(int length = 15);

    // Appends c (length - size of str) times when positive, then str.
    static void AddLeadingChars(std::string_view str, char c, int length, std::string& builder);
    // The same into the emptied shared builder; returns the text.
    static std::string AddLeadingChars(std::string_view str, char c, int length);
};

} // namespace quarnis::Vanto::Utils::Helpers
