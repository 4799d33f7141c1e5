#pragma once
// Follows the animated-change signal of one int or double pocket for a component: the pocket it
// links, whether it is subscribed, and the displayed value it adds chunks to. The component's
// listeners are delegates bound to itself, so unsubscribing removes exactly its own. An int or double
// pocket is shared while it is linked, so that one its wallet dropped can still be unsubscribed from.

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyAnimatedChange.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"

#include "engine/assets/InvalidCastException.h"

#include <memory>

namespace quarnis {

class AnimatedPocketFollower {
public:
    using IntSignal = ACurrencyPocketOf<int>::AnimateSignal;
    using DoubleSignal = ACurrencyPocketOf<double>::AnimateSignal;

    ACurrencyPocket* Pocket() const { return _pocket; }
    bool IsRegistered() const { return _registered; }
    // Stores the pocket; the caller unsubscribes first.
    void Link(ACurrencyPocket* pocket);
    // Once, and only to an int or double pocket.
    void Register(const IntSignal::Callback& onInt, const DoubleSignal::Callback& onDouble);
    void Unregister(const IntSignal::Callback& onInt, const DoubleSignal::Callback& onDouble);
    // Adds to the linked pocket's displayed value (a negative size lowers it); nothing without one.
    void AddDisplayValue(int chunkSize) const;

    // The currency as the typed definition an animated change of a T pocket needs;
    // engine::InvalidCastException for another kind.
    template <class T>
    static std::shared_ptr<ACurrencyDefinition<T>> Require(const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
        auto typed = std::dynamic_pointer_cast<ACurrencyDefinition<T>>(currency);
        if (currency && !typed) throw engine::InvalidCastException("Specified cast is not valid.");
        return typed;
    }

private:
    ACurrencyPocket* _pocket = nullptr;
    std::shared_ptr<ACurrencyPocket> _handle;
    bool _registered = false;
};

} // namespace quarnis
