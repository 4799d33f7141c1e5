/*
 * Stores the new visibility before raising the matching signal, so a listener that queries the
 * asset reads the updated state.
 */
#include "view/views/ViewIdentifier.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewIdentifier, "Vanto.UI.ViewIdentifier", "Vanto", engine::Asset);

void ViewIdentifier::OnShow() {
    _isVisible = true;
    _showSignal.Dispatch();
}

void ViewIdentifier::OnHide() {
    _isVisible = false;
    _firstTime = false;
    _hideSignal.Dispatch();
}

} // namespace quarnis
