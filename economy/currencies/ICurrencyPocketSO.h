#pragma once
// A pocket's save object as the wallet data sees it: which currency, and copying another's words.

#include <string>

namespace quarnis {

class ICurrencyPocketSO {
public:
    virtual ~ICurrencyPocketSO() = default;
    virtual const std::string& CurrencyID() const = 0;
    // Takes the target's scrambled words when it is of the same kind; false (nothing changed) otherwise.
    virtual bool OverrideWith(const ICurrencyPocketSO* targetPocketSO) = 0;
};

} // namespace quarnis
