/*
 * Registers the type by name with the engine; its behaviour lives in the header and BasePaintAnim.
 */
#include "visuals/components/PaintAnim.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Vanto::Render::UI::PaintAnims {

ENGINE_REGISTER_TYPE(PaintAnim, "Vanto.Render.UI.PaintAnims.PaintAnim", "Vanto", engine::ScriptBehaviour);

} // namespace quarnis::Vanto::Render::UI::PaintAnims
