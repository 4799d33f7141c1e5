/*
 * Builds the tweens of a UI image. Colour, alpha and fill amount go to GraphicTweens with the
 * image's address, while the gradient action goes to the separate GradientTween helper. The
 * methods only read the action's fields and return the tween to their caller.
 */
#include "view/tweens/actions/ImageTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/Gradient.h"
#include "platform/tween/GraphicTweens.h"
#include "view/tweens/GradientTween.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ImageBlendableColorTweenAction, "Vanto.Tweens.ImageBlendableColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(ImageColorTweenAction, "Vanto.Tweens.ImageColorTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(ImageFadeTweenAction, "Vanto.Tweens.ImageFadeTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(ImageFillAmountTweenAction, "Vanto.Tweens.ImageFillAmountTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(ImageGradientColorTweenAction, "Vanto.Tweens.ImageGradientColorTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween ImageBlendableColorTweenAction::GetTween(engine::Image& t) const {
    // Uses the same factory name and fields as GraphicBlendableColorTweenAction; what differs is
    // the target, an engine::Image.
    return platform::tween::GraphicTweens::BlendableColor(&t, _EndColor, _Duration);
}

platform::tween::Tween ImageColorTweenAction::GetTween(engine::Image& t) const {
    return platform::tween::GraphicTweens::Color(&t, _EndColor, _Duration);
}

platform::tween::Tween ImageFadeTweenAction::GetTween(engine::Image& t) const {
    return platform::tween::GraphicTweens::Fade(&t, _EndValue, _Duration);
}

platform::tween::Tween ImageFillAmountTweenAction::GetTween(engine::Image& t) const {
    return platform::tween::GraphicTweens::FillAmount(&t, _EndValue, _Duration);
}

platform::tween::Tween ImageGradientColorTweenAction::GetTween(engine::Image& t) const {
    // The image is passed by reference here, not by address, and a whole gradient takes the place
    // of the single end colour used above.
    return GradientTween(t, _Gradient, _Duration);
}

} // namespace quarnis
