// The engine's render systems join the frame once, when the program starts (FramePhases.h): the render
// record is built at the render step.
#include "engine/core/FramePhases.h"
#include "engine/render/RenderRecord.h"

namespace engine {
namespace {

void RecordFrame(void*) {
    RenderRecord::RecordFrame();
}

const FramePhases::Id g_recordFrame = FramePhases::Add(FramePhase::Render, RecordFrame);

} // namespace
} // namespace engine
