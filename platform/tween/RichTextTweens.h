#pragma once
// Ready-made tweens of a rich-text label's own colours: the face and outline colours (kept at 8 bits a
// channel, so each step rounds to the nearest of 256), the glow colour, and the face's alpha alone;
// each with the label as target. The label's graphic colour and alpha are GraphicTweens'. Throw
// std::invalid_argument without a label.

#include "platform/tween/Tween.h"

#include "engine/math/Color.h"

namespace engine {
class RichTextLabel;
}

namespace platform::tween {

struct RichTextTweens {
    static Tween FaceColor(engine::RichTextLabel* label, engine::Color end, float duration);
    static Tween OutlineColor(engine::RichTextLabel* label, engine::Color end, float duration);
    static Tween GlowColor(engine::RichTextLabel* label, engine::Color end, float duration);
    static Tween FaceFade(engine::RichTextLabel* label, float endAlpha, float duration);
    static Tween FontSize(engine::RichTextLabel* label, float end, float duration);
    // How many characters are shown, in whole steps.
    static Tween MaxVisibleCharacters(engine::RichTextLabel* label, int end, float duration);
};

} // namespace platform::tween
