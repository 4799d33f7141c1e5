/*
 * Only registers the scroll view's type; its behaviour is inline in the header.
 */
#include "menus/widgets/ScrollRectAccessible.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScrollRectAccessible, "Quarnis.ScrollRectAccessible", "Quarnis", engine::ScrollRect);

} // namespace quarnis
