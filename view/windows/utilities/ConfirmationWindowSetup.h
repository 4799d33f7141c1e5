#pragma once
// Designer data for the yes/no confirmation window: title, icon, main text, and the two buttons (which
// side yes is on, whether each shows, their terms and colours), and which button the back key presses.
// A new asset has the defaults below.

#include "persistence/localisation/ColoredLocalizedTermSelector.h"

#include "base/runtime/EnumReflection.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>

namespace quarnis {

class ConfirmationWindowSetup : public engine::Asset {
public:
    enum class Position { Left = 0, Right = 1 };
    PLATFORM_REFLECT_NESTED_ENUM(Position, Left, Right);

    // A colour written as hex RRGGBBAA.
    static constexpr engine::Color Hex(std::uint32_t rrggbbaa) {
        return {static_cast<float>(rrggbbaa >> 24 & 0xFFu) / 255.0f,
                static_cast<float>(rrggbbaa >> 16 & 0xFFu) / 255.0f, static_cast<float>(rrggbbaa >> 8 & 0xFFu) / 255.0f,
                static_cast<float>(rrggbbaa & 0xFFu) / 255.0f};
    }

    ColoredLocalizedTermSelector TitleTerm{false, Hex(0xFFFFFFFF), false, Hex(0x000000FF)};
    std::shared_ptr<engine::Sprite> IconSprite;
    ColoredLocalizedTermSelector MainTextTerm{false, Hex(0x000000FF), false, Hex(0xCACACAFF)};
    Position YesButtonPosition = Position::Right;
    bool YesEnabled = true;
    ColoredLocalizedTermSelector YesTerm{true, Hex(0x325800FF), true, Hex(0xD7FF7CDA)};
    engine::Color YesButtonColor = Hex(0x98E800FF);
    bool NoEnabled = true;
    ColoredLocalizedTermSelector NoTerm{true, Hex(0x4F1500FF), true, Hex(0xFFAA7CDA)};
    engine::Color NoButtonColor = Hex(0xFF6400FF);
    // The button the back key presses.
    Position BackPressCall = Position::Left;

    template <class V>
    void Fields(V& v) {
        v("TitleTerm", TitleTerm);
        v("IconSprite", IconSprite);
        v("MainTextTerm", MainTextTerm);
        v("YesButtonPosition", YesButtonPosition);
        v("YesEnabled", YesEnabled);
        v("YesTerm", YesTerm);
        v("YesButtonColor", YesButtonColor);
        v("NoEnabled", NoEnabled);
        v("NoTerm", NoTerm);
        v("NoButtonColor", NoButtonColor);
        v("BackPressCall", BackPressCall);
    }
};

} // namespace quarnis
