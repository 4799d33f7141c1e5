/*
 * Runs the special offer as a popup task: it asks the ladder to start or show an offer and passes
 * the window's closing on to the task.
 */
#include "meta/offers/SpecialOfferPopup.h"

#include "meta/offers/ASpecialOffersManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOfferPopup, "Quarnis.SpecialOfferPopup", "Quarnis", AWindowPopupTask);

bool SpecialOfferPopup::TryOpenWindow() {
    ASpecialOffersManager* offers = Service<ASpecialOffersManager>();
    if (offers == nullptr) return false;
    WindowDetail::Ptr record = offers->TryStartOrShowOffer();
    if (!record) return false;
    std::weak_ptr<AQueueableTask> weak = weak_from_this();
    // Tells a task held by a shared_ptr from one that is not, whose weak pointer is expired from
    // the start. Without this flag the callback would skip OnWindowClosing for the second kind.
    const bool owned = !weak.expired();
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [this, weak, owned](const WindowDetail::Ptr& closing, const WindowDetail::ReturnDataPtr& returnData) {
            // An owned task may be destroyed before its window closes, and this would then dangle.
            if (owned && weak.expired()) return;
            OnWindowClosing(closing, returnData);
        }));
    return true;
}

} // namespace quarnis
