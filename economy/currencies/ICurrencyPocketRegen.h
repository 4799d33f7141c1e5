#pragma once
// A pocket that refills by itself; the regenerating currency service asks it every check.

namespace quarnis {

class ICurrencyPocketRegen {
public:
    virtual ~ICurrencyPocketRegen() = default;
    // Regenerates when due; true when the value was raised.
    virtual bool TryRegenerate() = 0;
    // True once its wallet let it go: the service drops it and never asks it again.
    virtual bool IsDisposed() const = 0;
};

} // namespace quarnis
