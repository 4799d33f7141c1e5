#pragma once
// A colour tag for light and one for dark backgrounds; the dark one is the one in use.

#include <string_view>
#include <utility>

#include "core/text/RichText.h"

namespace quarnis {

struct EditorSkinColorHtmlTagPreset {
    RichText LightColor;
    RichText DarkColor;

    EditorSkinColorHtmlTagPreset(std::string_view lightColor, std::string_view darkColor)
        : LightColor(RichText::Color(lightColor)), DarkColor(RichText::Color(darkColor)) {}
    // From two ready tags, stored as they come.
    static EditorSkinColorHtmlTagPreset FromTags(RichText lightColor, RichText darkColor) {
        return EditorSkinColorHtmlTagPreset(Tags{}, std::move(lightColor), std::move(darkColor));
    }

    const RichText& Color() const { return DarkColor; }

private:
    struct Tags {};
    EditorSkinColorHtmlTagPreset(Tags, RichText&& lightColor, RichText&& darkColor)
        : LightColor(std::move(lightColor)), DarkColor(std::move(darkColor)) {}
};

} // namespace quarnis
