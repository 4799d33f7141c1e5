#pragma once
// The currency service as the earlier subsystems see it: its store and its pockets.

#include "economy/records/ACurrencyPocket.h"

#include "core/services/IService.h"

#include <string>

namespace quarnis {

class AJsonFileStorage;

class ICurrencyManager : public IService {
public:
    // The currency store (a dirty JSON storage of the currency save object).
    virtual AJsonFileStorage* GetCurrencyDataStorage() = 0;
    // The pocket of the currency with this save id, or none.
    virtual ACurrencyPocket* GetCurrencyPocket(const std::string& currencyId) = 0;
};

} // namespace quarnis
