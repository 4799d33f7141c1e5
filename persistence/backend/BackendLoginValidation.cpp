#include "persistence/backend/BackendLoginValidation.h"

#include "persistence/backend/MailAddress.h"

#include <optional>
#include <regex>

namespace quarnis {

bool BackendLoginValidation::IsValidUsername(std::string_view username) {
    static const std::regex pattern("^[a-zA-Z0-9]*$");
    return username.size() >= 3 && username.size() <= 20 && std::regex_match(username.begin(), username.end(), pattern);
}

bool BackendLoginValidation::IsValidPassword(std::string_view password) {
    return password.size() >= 6 && password.size() <= 100;
}

bool BackendLoginValidation::IsValidEmail(std::string_view email) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::string_view trimmed = email;
    while (!trimmed.empty() && isSpace(trimmed.front())) trimmed.remove_prefix(1);
    while (!trimmed.empty() && isSpace(trimmed.back())) trimmed.remove_suffix(1);
    if (trimmed.empty() || trimmed.back() == '.') return false;
    const std::optional<MailAddress> parsed = MailAddress::Parse(email);
    return parsed && parsed->Address == trimmed;
}

} // namespace quarnis
