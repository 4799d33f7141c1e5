/*
 * Builds colour and alpha tweens for a UI graphic by passing its address and the action's fields
 * to GraphicTweens. The colour actions read _EndColor, while the fade reads the single number
 * _EndValue.
 */
#include "view/tweens/actions/GraphicTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/GraphicTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GraphicBlendableColorTweenAction, "Vanto.Tweens.GraphicBlendableColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(GraphicColorTweenAction, "Vanto.Tweens.GraphicColorTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(GraphicFadeTweenAction, "Vanto.Tweens.GraphicFadeTweenAction", "Vanto", ATweenObjectAction);

platform::tween::Tween GraphicBlendableColorTweenAction::GetTween(engine::Graphic& t) const {
    // Reads the same fields as GraphicColorTweenAction, so the choice between blendable and plain
    // colour is made by the action's type, not by a flag.
    return platform::tween::GraphicTweens::BlendableColor(&t, _EndColor, _Duration);
}

platform::tween::Tween GraphicColorTweenAction::GetTween(engine::Graphic& t) const {
    return platform::tween::GraphicTweens::Color(&t, _EndColor, _Duration);
}

platform::tween::Tween GraphicFadeTweenAction::GetTween(engine::Graphic& t) const {
    return platform::tween::GraphicTweens::Fade(&t, _EndValue, _Duration);
}

} // namespace quarnis
