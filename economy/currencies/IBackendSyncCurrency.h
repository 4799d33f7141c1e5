#pragma once
// A currency that the game backend knows under an id of its own.

#include <string>

namespace quarnis {

class IBackendSyncCurrency {
public:
    virtual ~IBackendSyncCurrency() = default;
    virtual std::string BackendCurrencyID() const = 0;
};

} // namespace quarnis
