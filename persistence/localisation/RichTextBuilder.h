#pragma once
// Writes the rich-text tags of the localisation helpers into one text, call after call: bold, colour
// (hex given, or six or eight upper-case hex digits of a colour), sprite tags (each begins with a
// space) and plain text. Every operation but Export returns the builder, so calls chain.
//
// CachedBuilder is one shared builder for the main thread: a caller resets it, appends and exports with
// clearing before anyone else uses it. Its buffer keeps its capacity, so composing allocates only the
// exported text.

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace quarnis {

class RichTextBuilder {
public:
    static constexpr std::size_t InitialCapacity = 40;

    RichTextBuilder();
    // Writes into an outside text, which must outlive the builder.
    explicit RichTextBuilder(std::string& stringBuilder);
    RichTextBuilder(const RichTextBuilder&) = delete;
    RichTextBuilder& operator=(const RichTextBuilder&) = delete;

    static RichTextBuilder& CachedBuilder();

    RichTextBuilder& Reset();
    RichTextBuilder& BeginBold();
    RichTextBuilder& EndBold();
    RichTextBuilder& BeginColor(std::string_view hex);
    RichTextBuilder& BeginColorRGB(engine::Color color);
    RichTextBuilder& BeginColorRGBA(engine::Color color);
    RichTextBuilder& EndColor();
    RichTextBuilder& AddRichTextSprite(std::string_view name);
    RichTextBuilder& AddRichTextHexColoredSprite(std::string_view name, std::string_view hex);
    RichTextBuilder& AddRichTextColoredRGBSprite(std::string_view name, engine::Color color);
    RichTextBuilder& AddRichTextColoredRGBASprite(std::string_view name, engine::Color color);
    RichTextBuilder& AddText(std::string_view text);
    // The text so far; emptied (its capacity kept) when clear is true.
    std::string Export(bool clear);

    // The colour's channels clamped to 0..1, times 255, rounded: two upper-case hex digits each.
    static void AppendHexRGB(std::string& out, engine::Color color);
    static void AppendHexRGBA(std::string& out, engine::Color color);
    static std::string ToHexRGB(engine::Color color);

private:
    std::string _own;
    std::string& _stringBuilder;
};

} // namespace quarnis
