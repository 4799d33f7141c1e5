/*
 * Wraps a value in one piece of markup per call and returns a RichText node to be rendered later.
 * The wrappers come in pairs: plain text starts a new container, while a RichText argument has its
 * own child list extended, so nested calls build up one list. Colours given as float channels
 * first pass through HexRGBA and Channel to become the hex text that RichText::Color puts in its
 * tag.
 */
#pragma once
// One-line rich-text wrappers. The text overloads make a fresh container (text / tag); the RichText
// overloads append the tag to the given value's shared list and return it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/text/RichText.h"

namespace quarnis {

// Anything with float channels r, g, b, a (the engine's colour).
template <class C>
concept ColorChannels = requires(const C& c) {
    { c.r } -> std::convertible_to<float>;
    { c.g } -> std::convertible_to<float>;
    { c.b } -> std::convertible_to<float>;
    { c.a } -> std::convertible_to<float>;
};

class HT {
public:
// Generates both overloads from one preset. Bold("x") holds "x" and BOLD and renders as
// "<b>x</b>"; Bold(Italic("x")) appends to the list that Italic made and gives "<b><i>x</i></b>".
#define QUARNIS_HT_WRAPPER(Name, Preset)                                                                               \
    template <PlainText S>                                                                                             \
    static RichText Name(const S& text) {                                                                              \
        return text / RichText::Preset;                                                                                \
    }                                                                                                                  \
    static RichText Name(const RichText& text) { return text.Add(RichText::Preset); }

    QUARNIS_HT_WRAPPER(Bold, BOLD)
    QUARNIS_HT_WRAPPER(Italic, ITALIC)
    QUARNIS_HT_WRAPPER(BctRound, ROUND_BRACKET)
    QUARNIS_HT_WRAPPER(BctCurly, CURLY_BRACKET)
    QUARNIS_HT_WRAPPER(BctSquare, SQUARE_BRACKET)
    QUARNIS_HT_WRAPPER(BctAngle, ANGLE_BRACKET)
    QUARNIS_HT_WRAPPER(Space, SPACE)
    QUARNIS_HT_WRAPPER(NewLine, NEW_LINE)
    QUARNIS_HT_WRAPPER(Aqua, AQUA)
    QUARNIS_HT_WRAPPER(Black, BLACK)
    QUARNIS_HT_WRAPPER(Blue, BLUE)
    QUARNIS_HT_WRAPPER(Brown, BROWN)
    QUARNIS_HT_WRAPPER(Cyan, CYAN)
    QUARNIS_HT_WRAPPER(Darkblue, DARKBLUE)
    QUARNIS_HT_WRAPPER(Fuchsia, FUCHSIA)
    QUARNIS_HT_WRAPPER(Green, GREEN)
    QUARNIS_HT_WRAPPER(Grey, GREY)
    QUARNIS_HT_WRAPPER(Lightblue, LIGHTBLUE)
    QUARNIS_HT_WRAPPER(Lime, LIME)
    QUARNIS_HT_WRAPPER(Magenta, MAGENTA)
    QUARNIS_HT_WRAPPER(Maroon, MAROON)
    QUARNIS_HT_WRAPPER(Navy, NAVY)
    QUARNIS_HT_WRAPPER(Olive, OLIVE)
    QUARNIS_HT_WRAPPER(Orange, ORANGE)
    QUARNIS_HT_WRAPPER(Purple, PURPLE)
    QUARNIS_HT_WRAPPER(Red, RED)
    QUARNIS_HT_WRAPPER(Silver, SILVER)
    QUARNIS_HT_WRAPPER(Teal, TEAL)
    QUARNIS_HT_WRAPPER(White, WHITE)
    QUARNIS_HT_WRAPPER(Yellow, YELLOW)
#undef QUARNIS_HT_WRAPPER

    template <PlainText S>
    static RichText Color(const S& text, std::string_view hexColor) {
        return text / RichText::Color(hexColor);
    }
    // A default-constructed RichText comes back unchanged, since it has no list for Add to extend.
    static RichText Color(const RichText& text, std::string_view hexColor) {
        return text.Add(RichText::Color(hexColor));
    }
    // The ColorChannels constraint keeps hex strings out of this overload, as they have no r, g, b
    // and a members.
    template <PlainText S, ColorChannels C>
    static RichText Color(const S& text, const C& color) {
        return text / RichText::Color(HexRGBA(color));
    }
    template <ColorChannels C>
    static RichText Color(const RichText& text, const C& color) {
        return text.Add(RichText::Color(HexRGBA(color)));
    }

    // The default here is 12, whereas RichText::Size() uses 25, so the size is passed on
    // explicitly.
    template <PlainText S>
    static RichText Size(const S& text, int size = 12) {
        return text / RichText::Size(size);
    }
    static RichText Size(const RichText& text, int size = 12) { return text.Add(RichText::Size(size)); }

    // "#RRGGBBAA" in upper case; channels clamped to 0..1 and rounded to the nearest step (halves to even).
    template <ColorChannels C>
    static std::string HexRGBA(const C& color) {
        // '#', eight digits and the terminating zero fill the ten bytes exactly; this relies on
        // Channel staying within 255, which is two hex digits.
        char text[10];
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                      Channel(color.a));
        return text;
    }

private:
    static unsigned Channel(float value) {
        if (!(value > 0.0f)) return 0; // NaN too
        // The clamp comes before the cast, since converting an out-of-range float to unsigned is
        // undefined. For 0.5 the product 127.5 rounds to 128, written as "80".
        return static_cast<unsigned>(std::nearbyint(std::min(value, 1.0f) * 255.0f));
    }
};

} // namespace quarnis
