#pragma once
// Operations on UI graphics.

namespace engine {
class Graphic;
}

namespace quarnis {

struct GraphicExtensionMethods {
    // Replaces the alpha of the graphic's colour, keeping red, green and blue. A null graphic is
    // std::invalid_argument.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
};

} // namespace quarnis
