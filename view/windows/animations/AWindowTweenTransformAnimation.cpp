/*
 * Registers the shared base of the 3D transform animations as a kind of window tween animation.
 */
#include "view/windows/animations/AWindowTweenTransformAnimation.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowTweenTransformAnimation, "Vanto.Windows.Animations.AWindowTweenTransformAnimation", "Vanto",
                     AWindowTweenAnimation);

} // namespace quarnis
