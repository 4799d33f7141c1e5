#pragma once
// Ready-made typing of a text's string toward an end text (Tweens::Text), for plain texts and rich-text
// labels, with the text as target. Throw std::invalid_argument without one.

#include "platform/tween/ScrambleMode.h"
#include "platform/tween/Tween.h"

#include <string>

namespace engine {
class RichTextLabel;
class Text;
} // namespace engine

namespace platform::tween {

struct TextTweens {
    static Tween Text(engine::Text* text, std::string end, float duration, bool richTextEnabled = true,
                      ScrambleMode scrambleMode = ScrambleMode::None, std::string scrambleChars = {});
    static Tween Text(engine::RichTextLabel* label, std::string end, float duration, bool richTextEnabled = true,
                      ScrambleMode scrambleMode = ScrambleMode::None, std::string scrambleChars = {});
};

} // namespace platform::tween
