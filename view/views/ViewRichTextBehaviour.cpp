/*
 * Registers the rich-text view with AViewBehaviour as its listed base.
 */
#include "view/views/ViewRichTextBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewRichTextBehaviour, "Vanto.UI.ViewRichTextBehaviour", "Vanto", AViewBehaviour);

} // namespace quarnis
