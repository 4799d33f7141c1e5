// The segment interfaces in the type catalogue, so that lists of them can be read from data.
#include "base/runtime/TypeCatalogue.h"
#include "view/tweens/IBaseTweenSequenceSegment.h"
#include "view/tweens/IContextTweenSequenceSegment.h"
#include "view/tweens/ITweenSequenceSegment.h"

namespace quarnis {

PLATFORM_REGISTER_TYPE(IBaseTweenSequenceSegment, "Vanto.Tweens.IBaseTweenSequenceSegment", "Vanto");
PLATFORM_REGISTER_TYPE(ITweenSequenceSegment, "Vanto.Tweens.ITweenSequenceSegment", "Vanto", IBaseTweenSequenceSegment);
PLATFORM_REGISTER_TYPE(IContextTweenSequenceSegment, "Vanto.Tweens.IContextTweenSequenceSegment", "Vanto",
                       IBaseTweenSequenceSegment);

} // namespace quarnis
