/*
 * Ties the render systems to the frame loop: static initialisers add one handler per phase, and
 * each handler forwards to the function that does the work.
 */
#include "engine/render/RenderSystems.h"

#include "engine/core/FramePhases.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

void AdvancePhysicsAnimators(void*) { RenderSystems::AdvanceAtFixedStep(); }
void AdvanceSystems(void*) { RenderSystems::Advance(); }
void RecordFrame(void*) { RenderRecord::RecordFrame(); }

// Joined once when the program starts; handlers outlive world resets (FramePhases.h).
const FramePhases::Id g_fixed = FramePhases::Add(FramePhase::AfterFixedStep, AdvancePhysicsAnimators);
const FramePhases::Id g_advance = FramePhases::Add(FramePhase::AfterLateUpdate, AdvanceSystems);
const FramePhases::Id g_record = FramePhases::Add(FramePhase::Render, RecordFrame);

} // namespace

// The flag splits the animators between two phases: true here for those stepped with physics,
// false in Advance() for the frame's own pass. Swapping the two would move animators at the wrong
// rate.
void RenderSystems::AdvanceAtFixedStep() { Animator::AdvanceAll(true); }

void RenderSystems::Advance() {
    Animator::AdvanceAll(false);
    Animation::AdvanceAll();
    ParticleSystem::AdvanceAll();
    TrailRenderer::AdvanceAll();
    CameraShake::AdvanceAll();
}

} // namespace engine
