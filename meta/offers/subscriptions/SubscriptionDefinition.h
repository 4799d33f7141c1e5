/*
 * Describes one subscription product as plain data, used by the manager to turn a purchase into an
 * expiry. Equality and the hash below look at the product id alone.
 */
#pragma once
// A store product that, once bought, is active for a fixed duration. Two definitions of one product are
// equal.

#include "services/purchasing/ProductID.h"

#include "core/data/UTimeSpan.h"

#include <functional>
#include <string>

namespace quarnis {

class SubscriptionDefinition {
public:
    quarnis::ProductID product;
    Vanto::DataStructures::UTimeSpan duration;

    SubscriptionDefinition() = default;
    // Leaves duration at its default, which is enough for a key in comparisons and hashed lookups.
    explicit SubscriptionDefinition(std::string productID) : product{std::move(productID)} {}

    const std::string& Product() const { return product.ID; }
    base::runtime::TimeSpan Duration() const { return duration; }

    friend bool operator==(const SubscriptionDefinition& a, const SubscriptionDefinition& b) {
        // Two entries for one product with 7 and 30 days compare equal.
        return a.product.ID == b.product.ID;
    }

    template <class V>
    void Fields(V& v) {
        v("product", product);
        v("duration", duration);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("product", product);
        v("duration", duration);
    }
};

} // namespace quarnis

template <>
struct std::hash<quarnis::SubscriptionDefinition> {
    std::size_t operator()(const quarnis::SubscriptionDefinition& definition) const noexcept {
        // Must use the same member as operator==, since equal definitions have to hash alike.
        return std::hash<std::string>{}(definition.Product());
    }
};
