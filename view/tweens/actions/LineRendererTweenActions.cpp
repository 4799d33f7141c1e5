/*
 * Builds a line renderer's colour tween from two colour pairs, passed as start A, start B, end A,
 * end B; the starting pair comes from the action's fields.
 */
#include "view/tweens/actions/LineRendererTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/RendererTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LineRendererColorTweenAction, "Vanto.Tweens.LineRendererColorTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween LineRendererColorTweenAction::GetTween(engine::LineRenderer& t) const {
    return platform::tween::RendererTweens::Color(&t, _StartColorA, _StartColorB, _EndColorA, _EndColorB, _Duration);
}

} // namespace quarnis
