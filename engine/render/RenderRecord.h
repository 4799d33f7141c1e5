#pragma once
// The render record (FrameRecord.h): built at every render step of the frame loop, and filled with
// the hand renders and blits code asks for between steps. Two records take turns, so their lists
// keep their room and a steady frame allocates nothing.

#include "engine/render/FrameRecord.h"
#include "engine/render/MaterialProperty.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Material;
class RenderTexture;
class Texture;

class RenderRecord {
public:
    // The record of the last render step, with the commands made before it (since the step before).
    static const FrameRecord& Last();
    // The commands made since the last render step; they go into the next step's record.
    static const FrameRecord& Pending();

    // The render step: every enabled camera in depth order renders (those with a target texture clear
    // it), the canvases are recorded, and the record becomes Last(). Called by the frame loop's Render phase.
    static void RecordFrame();
    // Adds the canvases to the record being built, given the cameras that rendered in depth order; set
    // once by the UI (engine/ui/CanvasRecorder.h).
    using CanvasRecorderFn = void (*)(FrameRecord& record, const std::vector<Camera*>& cameras);
    static void SetCanvasRecorder(CanvasRecorderFn recorder);
    // A hand render of one camera (Camera::Render).
    static void RecordRender(Camera& camera);
    // A blit (Graphics::Blit), after its pixels were copied.
    static void RecordBlit(const Texture* source, const RenderTexture* target, const Material* material, int pass);

    // The material's index in the record being built, listing it with its shader, values and keywords
    // the first time; kNoMaterial for none or a destroyed one.
    static std::uint32_t ListMaterial(FrameRecord& record, const Material* material);
    // Appends values (a property block's) to the record's values.
    static void AddValues(FrameRecord& record, std::span<const MaterialProperty> values);

private:
    class Builder;
};

} // namespace engine
