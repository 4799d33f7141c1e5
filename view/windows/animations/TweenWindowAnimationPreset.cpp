/*
 * Registers the preset asset that groups a window's tween animations by content, background and
 * foreground.
 */
#include "view/windows/animations/TweenWindowAnimationPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TweenWindowAnimationPreset, "Vanto.Windows.Animations.TweenWindowAnimationPreset", "Vanto",
                     engine::Asset);

} // namespace quarnis
