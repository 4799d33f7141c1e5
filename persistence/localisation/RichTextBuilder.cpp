#include "persistence/localisation/RichTextBuilder.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

namespace {

void AppendChannel(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const float clamped = std::clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f);
    const int value = static_cast<int>(std::lround(clamped * 255.0f));
    out.push_back(kDigits[(value >> 4) & 0xF]);
    out.push_back(kDigits[value & 0xF]);
}

} // namespace

RichTextBuilder::RichTextBuilder() : _stringBuilder(_own) { _own.reserve(InitialCapacity); }

RichTextBuilder::RichTextBuilder(std::string& stringBuilder) : _stringBuilder(stringBuilder) {}

RichTextBuilder& RichTextBuilder::CachedBuilder() {
    // Never freed: a text composed while the process exits may still reach it.
    static RichTextBuilder* builder = new RichTextBuilder();
    return *builder;
}

RichTextBuilder& RichTextBuilder::Reset() {
    _stringBuilder.clear();
    return *this;
}

RichTextBuilder& RichTextBuilder::BeginBold() { return AddText("<b>"); }
RichTextBuilder& RichTextBuilder::EndBold() { return AddText("</b>"); }

RichTextBuilder& RichTextBuilder::BeginColor(std::string_view hex) {
    _stringBuilder.append("<color=#").append(hex).push_back('>');
    return *this;
}

RichTextBuilder& RichTextBuilder::BeginColorRGB(engine::Color color) {
    _stringBuilder.append("<color=#");
    AppendHexRGB(_stringBuilder, color);
    _stringBuilder.push_back('>');
    return *this;
}

RichTextBuilder& RichTextBuilder::BeginColorRGBA(engine::Color color) {
    _stringBuilder.append("<color=#");
    AppendHexRGBA(_stringBuilder, color);
    _stringBuilder.push_back('>');
    return *this;
}

RichTextBuilder& RichTextBuilder::EndColor() { return AddText("</color>"); }

RichTextBuilder& RichTextBuilder::AddRichTextSprite(std::string_view name) {
    _stringBuilder.append(" <sprite name=\"").append(name).append("\">");
    return *this;
}

RichTextBuilder& RichTextBuilder::AddRichTextHexColoredSprite(std::string_view name, std::string_view hex) {
    _stringBuilder.append(" <sprite name=\"").append(name).append("\" color=#").append(hex).push_back('>');
    return *this;
}

RichTextBuilder& RichTextBuilder::AddRichTextColoredRGBSprite(std::string_view name, engine::Color color) {
    _stringBuilder.append(" <sprite name=\"").append(name).append("\" color=#");
    AppendHexRGB(_stringBuilder, color);
    _stringBuilder.push_back('>');
    return *this;
}

RichTextBuilder& RichTextBuilder::AddRichTextColoredRGBASprite(std::string_view name, engine::Color color) {
    _stringBuilder.append(" <sprite name=\"").append(name).append("\" color=#");
    AppendHexRGBA(_stringBuilder, color);
    _stringBuilder.push_back('>');
    return *this;
}

RichTextBuilder& RichTextBuilder::AddText(std::string_view text) {
    _stringBuilder.append(text);
    return *this;
}

std::string RichTextBuilder::Export(bool clear) {
    std::string text = _stringBuilder;
    if (clear) _stringBuilder.clear();
    return text;
}

void RichTextBuilder::AppendHexRGB(std::string& out, engine::Color color) {
    AppendChannel(out, color.r);
    AppendChannel(out, color.g);
    AppendChannel(out, color.b);
}

void RichTextBuilder::AppendHexRGBA(std::string& out, engine::Color color) {
    AppendHexRGB(out, color);
    AppendChannel(out, color.a);
}

std::string RichTextBuilder::ToHexRGB(engine::Color color) {
    std::string hex;
    AppendHexRGB(hex, color);
    return hex;
}

} // namespace quarnis
