/*
 * Feeds a rich-text label's own properties to PropertyTween. Face and outline colours cross
 * between Color32 and Color in the lambdas, so that interpolation runs on floats while the label
 * keeps bytes. The other properties are passed on in their own type.
 */
#include "platform/tween/RichTextTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/math/Color32.h"
#include "engine/ui/RichTextLabel.h"

namespace platform::tween {
namespace {

using detail::PropertyTween;
using engine::Color;
using engine::Color32;
using engine::RichTextLabel;

} // namespace

Tween RichTextTweens::FaceColor(RichTextLabel* label, Color end, float duration) {
    return PropertyTween<Color>(
        label, [](RichTextLabel& l) { return Color(l.FaceColor()); },
        [](RichTextLabel& l, Color c) { l.SetFaceColor(Color32(c)); }, end, duration);
}

Tween RichTextTweens::OutlineColor(RichTextLabel* label, Color end, float duration) {
    return PropertyTween<Color>(
        label, [](RichTextLabel& l) { return Color(l.OutlineColor()); },
        [](RichTextLabel& l, Color c) { l.SetOutlineColor(Color32(c)); }, end, duration);
}

// Needs no Color32 step, so small changes are not lost to byte rounding here.
Tween RichTextTweens::GlowColor(RichTextLabel* label, Color end, float duration) {
    return PropertyTween<Color>(
        label, [](RichTextLabel& l) { return l.GlowColor(); }, [](RichTextLabel& l, Color c) { l.SetGlowColor(c); },
        end, duration);
}

// Rewrites the whole face colour at each step with only alpha replaced, so a change made to its
// red, green or blue meanwhile is kept.
Tween RichTextTweens::FaceFade(RichTextLabel* label, float endAlpha, float duration) {
    return PropertyTween<float>(
        label, [](RichTextLabel& l) { return Color(l.FaceColor()).a; },
        [](RichTextLabel& l, float a) {
            Color c = l.FaceColor(); // red, green and blue come back as the same bytes
            c.a = a;
            l.SetFaceColor(Color32(c));
        },
        endAlpha, duration);
}

// No snapping is passed, so the size may take fractional values on the way.
Tween RichTextTweens::FontSize(RichTextLabel* label, float end, float duration) {
    return PropertyTween<float>(
        label, [](RichTextLabel& l) { return l.FontSize(); }, [](RichTextLabel& l, float v) { l.SetFontSize(v); }, end,
        duration);
}

// Tweened as an int, so the setter receives whole counts and needs no rounding of its own.
Tween RichTextTweens::MaxVisibleCharacters(RichTextLabel* label, int end, float duration) {
    return PropertyTween<int>(
        label, [](RichTextLabel& l) { return l.MaxVisibleCharacters(); },
        [](RichTextLabel& l, int v) { l.SetMaxVisibleCharacters(v); }, end, duration);
}

} // namespace platform::tween
