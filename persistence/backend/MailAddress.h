#pragma once
// A small mail-address parse: "local@domain", optionally as "Display Name <local@domain>". The local
// part is a dot-atom or a quoted string, the domain dot-separated labels of letters, digits and
// hyphens (bytes above 127 allowed) or a bracketed literal. No comments, no groups, no lists.

#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

struct MailAddress {
    std::string DisplayName;
    std::string Address;

    // Nothing when the text is not one mail address.
    static std::optional<MailAddress> Parse(std::string_view text);
};

} // namespace quarnis
