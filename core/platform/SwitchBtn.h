#pragma once
// A cheat-menu switch button's rectangle and caption.

#include "engine/math/Vector2.h"

#include <string>
#include <utility>

namespace quarnis {

struct SwitchBtn {
    engine::Vector2 Position;
    engine::Vector2 Size;
    std::string Text;

    SwitchBtn(engine::Vector2 position, engine::Vector2 size, std::string text)
        : Position(position), Size(size), Text(std::move(text)) {}
};

} // namespace quarnis
