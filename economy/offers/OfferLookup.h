#pragma once
// The first offer of a list with an id (ordinal comparison), or none.

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

template <class T>
std::shared_ptr<T> FindOfferWithID(const std::vector<std::shared_ptr<T>>& offers, const std::string& offerID) {
    for (const std::shared_ptr<T>& offer : offers)
        if (offer && offer->OfferID() == offerID) return offer;
    return nullptr;
}

} // namespace quarnis
