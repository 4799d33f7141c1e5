/*
 * Supplies fixed symbols as compile-time string views, so reading one allocates nothing and its
 * bytes last as long as the program.
 */
#pragma once
// A few symbols for diagnostic texts, as UTF-8.

#include <string_view>

namespace quarnis {

struct Emoji {
    // size() counts bytes, not characters: this single symbol takes three in UTF-8.
    static constexpr std::string_view Love = "\u2764";
    // U+2714 is a tick; the cross is the next one.
    static constexpr std::string_view CrossMarkOk = "\u2714";
    static constexpr std::string_view CrossMarkNo = "\u2718";
    static constexpr std::string_view Biohazard = "\u2623";
    static constexpr std::string_view Radioactive = "\u2622";
    static constexpr std::string_view Skull = "\u2620";
    static constexpr std::string_view WhiteStar = "\u2606";
    static constexpr std::string_view BlackStar = "\u2605";
    static constexpr std::string_view ArrowLeft = "\u2190";
    static constexpr std::string_view ArrowRight = "\u2192";
    static constexpr std::string_view ArrowUp = "\u2191";
    static constexpr std::string_view ArrowDown = "\u2193";
    static constexpr std::string_view TradeMark = "\u2122";
    static constexpr std::string_view Sniper = "(\u3000-_\uFF65) \uFE3B\u30C7\u2550\u4E00 \u25B8";
    // The doubled backslash is an escape and yields one in the text.
    static constexpr std::string_view Bug = "\u00AF\\_(\u30C4)_/\u00AF";
};

} // namespace quarnis
