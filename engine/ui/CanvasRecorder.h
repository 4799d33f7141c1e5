#pragma once
// Puts the root canvases into the render record at each render step (engine/render/RenderRecord.h), in
// the draw order of Canvas.h, each with its graphics in hierarchy order (CanvasTree.h): the active,
// enabled ones on a rect transform, with their corners in screen pixels, colour (alpha times the canvas
// groups' alpha), material, sprite or texture and rect, text and settings, outline effect and the clip
// rect of the masks above them. A graphic that its masks hide wholly is left out; so is one that its
// canvas groups make wholly transparent (alpha 0), and one whose sprite or texture is gone. A graphic with an enabled
// mesh modifier also carries its generated mesh, in screen pixels, with the canvas groups' alpha in its vertex colours.
// Every graphic's material is listed in the record's materials.

#include <vector>

namespace engine {

class Camera;
class FrameRecord;
class ScreenProjection;
class VertexHelper;
struct Matrix4x4;
struct GraphicRecord;

class CanvasRecorder {
public:
    // `cameras`: the cameras that rendered, in depth order.
    static void Record(FrameRecord& record, const std::vector<Camera*>& cameras);

private:
    static void AddVertices(FrameRecord& record, GraphicRecord& graphic, const VertexHelper& mesh,
                            const Matrix4x4& toWorld, float alpha, const ScreenProjection& projection);
};

} // namespace engine
