#include "persistence/backend/MailAddress.h"

#include <cstring>

namespace quarnis {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsAtext(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c != '\0' && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

// Atoms of allowed characters joined by single dots.
bool IsDotAtom(std::string_view text, bool (*allowed)(char)) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    char previous = '\0';
    for (const char c : text) {
        if (c == '.') {
            if (previous == '.') return false;
        } else if (!allowed(c)) {
            return false;
        }
        previous = c;
    }
    return true;
}

bool IsQuoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\') {
            if (++i + 1 >= text.size()) return false;
        } else if (text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
            return false;
        }
    }
    return true;
}

bool IsLabelChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsDomain(std::string_view text) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        for (const char c : text.substr(1, text.size() - 2)) {
            if (c == '[' || c == ']' || c == '\\' || IsSpace(c)) return false;
        }
        return true;
    }
    if (!IsDotAtom(text, &IsLabelChar)) return false;
    // No label starts or ends with a hyphen.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view label = text.substr(start, end - start);
        if (label.front() == '-' || label.back() == '-') return false;
        start = end + 1;
    }
    return true;
}

bool IsAddress(std::string_view text) {
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    return (IsDotAtom(local, &IsAtext) || IsQuoted(local)) && IsDomain(domain);
}

} // namespace

std::optional<MailAddress> MailAddress::Parse(std::string_view text) {
    text = Trim(text);
    MailAddress parsed;
    if (const std::size_t open = text.find('<'); open != std::string_view::npos) {
        if (text.back() != '>') return std::nullopt;
        std::string_view name = Trim(text.substr(0, open));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        parsed.DisplayName = std::string(name);
        text = text.substr(open + 1, text.size() - open - 2);
    }
    if (!IsAddress(text)) return std::nullopt;
    parsed.Address = std::string(text);
    return parsed;
}

} // namespace quarnis
