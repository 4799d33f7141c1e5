#pragma once
// The offer that an offer button's purchase or exchange consumed.

#include <string>

namespace quarnis {

struct OfferConsumedArgs {
    std::string OfferID;
};

} // namespace quarnis
