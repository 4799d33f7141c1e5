#pragma once
// Rich-text markup ("<b>", "<i>", "<color=...>", "<size=...>") held as a small tree and rendered on
// demand. Copies of one value share its child list, so appending through a copy changes every copy
// (presets included: build on fresh values and keep presets on the right-hand side).

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quarnis {

class RichText;

// Plain text arguments (literals, std::string, std::string_view), never a RichText.
template <class S>
concept PlainText = std::convertible_to<const S&, std::string_view> && !std::same_as<std::remove_cvref_t<S>, RichText>;

class RichText {
public:
    // No list: renders as "" and ignores Add.
    RichText() = default;

    // Text node: the text is kept as the suffix. A null pointer counts as no text.
    RichText(const char* text);
    RichText(std::string text);
    RichText(std::string_view text);
    // Tag node.
    RichText(std::string_view prefix, std::string_view suffix);

    // Containers (constructors would clash with copying).
    static RichText Container(const RichText& item);
    static RichText Container(const RichText& item1, const RichText& item2);

    static RichText Color(std::string_view color);
    static RichText Size(int size = 25);
    static RichText Size(std::string_view size);

    // Appends to the shared list (when there is one) and returns this value.
    RichText Add(const RichText& item) const;

    std::string ToString() const;
    // Renders into the given builder (emptied first) and returns the text.
    std::string ToString(std::string& stringBuilder) const;
    operator std::string() const { return ToString(); }

    void ApplyPrefix(std::string& stringBuilder) const;
    void ApplySuffix(std::string& stringBuilder) const;

    static bool CacheStringBuilder() { return _cacheStringBuilder; }
    static void SetCacheStringBuilder(bool value);
    static int CachedStringBuilderMinCapacity() { return _cachedStringBuilderMinCapacity; }
    static void SetCachedStringBuilderMinCapacity(int value);
    // Capacity of a throw-away builder made while caching is off.
    static inline int StringBuilderMinCapacity = 256;

    // Capacity of the shared builder, 0 while there is none (it is made by the first rendering).
    static std::size_t SharedStringBuilderCapacity() {
        return _cachedStringBuilder ? _cachedStringBuilder->capacity() : 0;
    }

    // A text node of any plain text; a null `const char*` counts as no text.
    template <PlainText S>
    static RichText Text(const S& text) {
        if constexpr (std::is_convertible_v<const S&, const char*>)
            return RichText(static_cast<const char*>(text));
        else
            return RichText(std::string_view(text));
    }

    static const RichText EMPTY, BOLD, ITALIC, SPACE, NEW_LINE, TAB;
    static const RichText ROUND_BRACKET, CURLY_BRACKET, SQUARE_BRACKET, ANGLE_BRACKET;
    static const RichText AQUA, BLACK, BLUE, BROWN, CYAN, DARKBLUE, FUCHSIA, GREEN, GREY, LIGHTBLUE, LIME, MAGENTA,
        MAROON, NAVY, OLIVE, ORANGE, PURPLE, RED, SILVER, TEAL, WHITE, YELLOW;

private:
    std::string _prefix;
    std::string _suffix;
    // A text node writes its text inside what its children wrap around it (see ApplySuffix).
    bool _isText = false;
    std::shared_ptr<std::vector<RichText>> _items;

    static inline std::unique_ptr<std::string> _cachedStringBuilder;
    static inline bool _cacheStringBuilder = true;
    static inline int _cachedStringBuilderMinCapacity = 512;
};

// Presets, defined here so that every translation unit that can use them initialises them first.
inline const RichText RichText::EMPTY{std::string_view{}, std::string_view{}};
inline const RichText RichText::BOLD{"<b>", "</b>"};
inline const RichText RichText::ITALIC{"<i>", "</i>"};
inline const RichText RichText::SPACE{std::string_view{}, " "};
inline const RichText RichText::NEW_LINE{std::string_view{}, "\n"};
inline const RichText RichText::TAB{std::string_view{}, "\t"};
inline const RichText RichText::ROUND_BRACKET{"(", ")"};
inline const RichText RichText::CURLY_BRACKET{"{", "}"};
inline const RichText RichText::SQUARE_BRACKET{"[", "]"};
inline const RichText RichText::ANGLE_BRACKET{"<", ">"};
inline const RichText RichText::AQUA = RichText::Color("#00ffffff");
inline const RichText RichText::BLACK = RichText::Color("#000000ff");
inline const RichText RichText::BLUE = RichText::Color("#0000ffff");
inline const RichText RichText::BROWN = RichText::Color("#a52a2aff");
inline const RichText RichText::CYAN = RichText::Color("#00ffffff");
inline const RichText RichText::DARKBLUE = RichText::Color("#0000a0ff");
inline const RichText RichText::FUCHSIA = RichText::Color("#ff00ffff");
inline const RichText RichText::GREEN = RichText::Color("#008000ff");
inline const RichText RichText::GREY = RichText::Color("#808080ff");
inline const RichText RichText::LIGHTBLUE = RichText::Color("#add8e6ff");
inline const RichText RichText::LIME = RichText::Color("#00ff00ff");
inline const RichText RichText::MAGENTA = RichText::Color("#ff00ffff");
inline const RichText RichText::MAROON = RichText::Color("#800000ff");
inline const RichText RichText::NAVY = RichText::Color("#000080ff");
inline const RichText RichText::OLIVE = RichText::Color("#808000ff");
inline const RichText RichText::ORANGE = RichText::Color("#ffa500ff");
inline const RichText RichText::PURPLE = RichText::Color("#800080ff");
inline const RichText RichText::RED = RichText::Color("#ff0000ff");
inline const RichText RichText::SILVER = RichText::Color("#c0c0c0ff");
inline const RichText RichText::TEAL = RichText::Color("#008080ff");
inline const RichText RichText::WHITE = RichText::Color("#ffffffff");
inline const RichText RichText::YELLOW = RichText::Color("#ffff00ff");

// text / rich: a fresh container of the text, then the right operand.
template <PlainText S>
RichText operator/(const S& text, const RichText& right) {
    return RichText::Container(RichText::Text(text), right);
}
// rich / rich: the right operand is appended to the left operand's shared list.
inline RichText operator/(const RichText& left, const RichText& right) { return left.Add(right); }
// rich + rich: a fresh container of both.
inline RichText operator+(const RichText& left, const RichText& right) { return RichText::Container(left, right); }
template <PlainText S>
RichText operator+(const S& text, const RichText& right) {
    return RichText::Container(RichText::Text(text), right);
}
// rich + text: a text node appended to the left operand's shared list.
template <PlainText S>
RichText operator+(const RichText& left, const S& text) {
    return left.Add(RichText::Text(text));
}

} // namespace quarnis
