/*
 * Runs the base show or hide first, then forwards it to the identifier asset; without an
 * identifier only the base runs.
 */
#include "view/views/ViewStateNotifier.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewStateNotifier, "Vanto.UI.ViewStateNotifier", "Vanto", AViewBehaviour);

void ViewStateNotifier::OnShow() {
    AViewBehaviour::OnShow();
    if (identifier) identifier->OnShow();
}

void ViewStateNotifier::OnHide() {
    AViewBehaviour::OnHide();
    if (identifier) identifier->OnHide();
}

} // namespace quarnis
