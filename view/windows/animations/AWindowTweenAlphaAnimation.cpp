/*
 * Registers the shared base of the alpha animations as a kind of window tween animation.
 */
#include "view/windows/animations/AWindowTweenAlphaAnimation.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowTweenAlphaAnimation, "Vanto.Windows.Animations.AWindowTweenAlphaAnimation", "Vanto",
                     AWindowTweenAnimation);

} // namespace quarnis
