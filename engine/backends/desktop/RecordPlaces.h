#pragma once
// Where the painter (RecordPainter.h) puts the entries of a render record on its target: each sprite
// of a camera that draws onto the screen, and each canvas graphic, as the bounds of its quad (of its
// filled part for a filled image) in target pixels (origin top left, as in a screenshot), cut to the camera's viewport
// or the graphic's masks, with the path of its object ("Room/Hero") and the colour that tints it. Tests of screenshots
// find objects in a picture with it.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace engine {
class FrameRecord;
struct CameraRecord;
struct GraphicRecord;
} // namespace engine

namespace engine::desktop {

struct RecordPlace {
    // "sprite", "image", "raw-image", "text" or "other".
    std::string kind;
    // The names of the object and its parents, root first, joined by '/'.
    std::string path;
    // Target pixels, origin top left.
    Rect rect;
    Color color;
    // Texts: the font size in target pixels (the canvas's scale applied); 0 for other kinds.
    float fontSize = 0.0f;
};

class RecordPlaces {
public:
    // Every entry drawn on a target `height` pixels high, in drawing order; those cut away entirely
    // are left out.
    static std::vector<RecordPlace> Of(const FrameRecord& record, int height);
    // One line a place: kind, x, y, width, height, the colour as four bytes (red, green, blue,
    // alpha), the font size, path.
    static void Write(std::span<const RecordPlace> places, std::ostream& out);

    // A world point through a camera (toClip: its projection times its world-to-camera matrix) in
    // screen pixels, origin bottom left.
    static Vector2 ToScreen(const CameraRecord& camera, const Matrix4x4& toClip, Vector3 world);
    // The bounds of a graphic's corners in screen pixels.
    static Rect Bounds(const GraphicRecord& graphic);
    // The part of `rect` that a horizontally or vertically filled image covers at its fill amount; the
    // whole rect for other fills.
    static Rect FilledPart(const GraphicRecord& graphic, Rect rect);
};

} // namespace engine::desktop
