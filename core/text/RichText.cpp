/*
 * Builds markup trees and renders them to text. The constructors here give a node a shared child
 * list, Add extends that list, and ToString walks the tree depth first through ApplyPrefix and
 * ApplySuffix. While caching is on, renderings without a builder argument reuse one static
 * builder, which the two setters can discard.
 */
#include "core/text/RichText.h"

namespace quarnis {
namespace {

// A negative int cast straight to size_t would become a huge request, so it counts as 0.
std::size_t Capacity(int value) { return value > 0 ? static_cast<std::size_t>(value) : 0; }

} // namespace

RichText::RichText(const char* text)
    : _suffix(text ? text : ""), _isText(true), _items(std::make_shared<std::vector<RichText>>()) {}

RichText::RichText(std::string text)
    : _suffix(std::move(text)), _isText(true), _items(std::make_shared<std::vector<RichText>>()) {}

RichText::RichText(std::string_view text)
    : _suffix(text), _isText(true), _items(std::make_shared<std::vector<RichText>>()) {}

RichText::RichText(std::string_view prefix, std::string_view suffix)
    : _prefix(prefix), _suffix(suffix), _items(std::make_shared<std::vector<RichText>>()) {}

RichText RichText::Container(const RichText& item) {
    RichText container(std::string_view{}, std::string_view{});
    // The stored copy still shares the item's children, so later additions to the item show up
    // here, while additions to the container leave the item alone.
    container._items->push_back(item);
    return container;
}

RichText RichText::Container(const RichText& item1, const RichText& item2) {
    RichText container(std::string_view{}, std::string_view{});
    container._items->push_back(item1);
    container._items->push_back(item2);
    return container;
}

RichText RichText::Color(std::string_view color) {
    std::string prefix = "<color=";
    prefix.append(color).append(">");
    return RichText(prefix, "</color>");
}

RichText RichText::Size(int size) { return Size(std::to_string(size)); }

RichText RichText::Size(std::string_view size) {
    std::string prefix = "<size=";
    prefix.append(size).append(">");
    return RichText(prefix, "</size>");
}

RichText RichText::Add(const RichText& item) const {
    // The item must not share this list, directly or through its children, or rendering would
    // never end.
    if (_items) _items->push_back(item);
    return *this;
}

void RichText::ApplyPrefix(std::string& stringBuilder) const { stringBuilder.append(_prefix); }

// The last child's prefix goes outermost, so later tags wrap earlier content. A text node's own text
// stands before its children's suffixes: appending "c" to the text "a" gives "ac" and a tag added to
// a text wraps it, where writing the text last would give "ca" and "<b></b>t".
void RichText::ApplySuffix(std::string& stringBuilder) const {
    if (!_items) {
        stringBuilder.append(_suffix);
        return;
    }
    // Writes the children's own prefixes only; whatever their children open comes from their
    // ApplySuffix. With children "x", ITALIC and BOLD this gives "<b><i>", and the loop below adds
    // "x", "</i>" and "</b>".
    for (auto it = _items->rbegin(); it != _items->rend(); ++it) it->ApplyPrefix(stringBuilder);
    if (_isText) stringBuilder.append(_suffix);
    for (const RichText& item : *_items) item.ApplySuffix(stringBuilder);
    if (!_isText) stringBuilder.append(_suffix);
}

std::string RichText::ToString(std::string& stringBuilder) const {
    stringBuilder.clear();
    ApplyPrefix(stringBuilder);
    ApplySuffix(stringBuilder);
    // Returned as a copy, so the next rendering can clear the builder without touching this
    // result.
    return stringBuilder;
}

std::string RichText::ToString() const {
    if (_cachedStringBuilder) return ToString(*_cachedStringBuilder);
    if (_cacheStringBuilder) {
        _cachedStringBuilder = std::make_unique<std::string>();
        _cachedStringBuilder->reserve(Capacity(_cachedStringBuilderMinCapacity));
        return ToString(*_cachedStringBuilder);
    }
    std::string builder;
    builder.reserve(Capacity(StringBuilderMinCapacity));
    return ToString(builder);
}

void RichText::SetCacheStringBuilder(bool value) {
    _cacheStringBuilder = value;
    // ToString tests the pointer before the flag, so a builder left here would stay in use.
    if (!value) _cachedStringBuilder.reset();
}

void RichText::SetCachedStringBuilderMinCapacity(int value) {
    _cachedStringBuilderMinCapacity = value;
    // Raising the minimum from 512 to 2048 drops a smaller builder, and the next rendering makes a
    // new one; lowering it keeps the larger builder.
    if (_cachedStringBuilder && _cachedStringBuilder->capacity() < Capacity(value)) _cachedStringBuilder.reset();
}

} // namespace quarnis
