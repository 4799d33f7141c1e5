#pragma once
// The game's offer service: the framework's offer service as it is, registered as IOfferManager. Code
// that needs the game's own generators checks that the service is of this class.

#include "economy/offers/BaseOfferManager.h"

namespace quarnis {

class OfferManager : public BaseOfferManager {
public:
    template <class V>
    void Fields(V& v) {
        BaseOfferManager::Fields(v);
    }
};

} // namespace quarnis
