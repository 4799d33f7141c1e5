/*
 * Extends the claimed step of the base listener with a save record and a session-recording start.
 */
#include "services/purchasing/QNPurchaseListener.h"

#include "services/sessionrecording/ISessionRecordingManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNPurchaseListener, "Quarnis.QNPurchaseListener", "Quarnis", PurchaseListener);

void QNPurchaseListener::ProductClaimed(StoreProduct* product, const RewardForPurchase& purchaseReward) {
    // The base raises the claimed event first, so its handlers run before the purchase is
    // registered in the app save.
    PurchaseListener::ProductClaimed(product, purchaseReward);
    if (AppDataSO* appData = SaveData::AppData()) appData->RegisterIAPBought(product->ID());
    if (ISessionRecordingManager* recording = Service<ISessionRecordingManager>())
        recording->StartRecordingAfterPayment();
}

} // namespace quarnis
