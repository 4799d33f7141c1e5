#pragma once
// What one UI graphic would draw, as the render record holds it (engine/render/FrameRecord.h): enough
// for a backend to draw it without asking the graphic again. Positions are screen pixels, origin
// bottom left; lengths given in UI units (font size, outline distance) turn into pixels by unitScale.

#include "engine/core/ObjectId.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/TextAnchor.h"

#include <array>
#include <cstdint>

namespace engine {

// Other: a graphic of a kind the engine does not draw (it may draw nothing and still be hit).
enum class GraphicKind { Other, Image, RawImage, Text, RichText };

struct GraphicRecord {
    GraphicKind kind = GraphicKind::Other;
    ObjectId graphic;
    // The drawn rectangle: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> corners{};
    // Screen pixels per UI unit of the graphic.
    float unitScale = 1.0f;
    // The graphic's colour with the alpha of the canvas groups above it multiplied in.
    Color color;
    // The graphic's material, or the default UI material, and its index in FrameRecord::Materials().
    ObjectId material;
    std::uint32_t materialIndex = 0xFFFFFFFFu;
    // A graphic whose mesh modifiers rewrote its vertices is drawn from them (FrameRecord::VerticesOf).
    bool hasVertices = false;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    // Images: the sprite (none without one) and its texture, the sprite's rect in texture pixels and its
    // border (left, bottom, right, top, texture pixels). Raw images: the texture. Both: the part of
    // the texture drawn, 0..1.
    ObjectId sprite;
    ObjectId texture;
    Rect textureRect;
    Vector4 border;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Texts: the text is FrameRecord::TextOf(record); rich-text labels keep their markup in it.
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Rich-text labels only.
    Color32 faceColor{255, 255, 255, 255};
    Color32 outlineColor{0, 0, 0, 255};
    float outlineWidth = 0.0f;
    Color glowColor{0.0f, 0.0f, 0.0f, 0.0f};
    int maxVisibleCharacters = 0;

    // An enabled outline effect on the graphic's object.
    bool outline = false;
    Color outlineEffectColor;
    Vector2 outlineEffectDistance;

    // Inside the rect masks above it (and on its own object), when there are any: the intersection of
    // their rectangles.
    bool clipped = false;
    Rect clipRect;
};

} // namespace engine
