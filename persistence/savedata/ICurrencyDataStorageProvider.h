#pragma once
// Found in the service registry: gives the currency store, which a cloud restore writes for the keys
// that name no storage of the save data table. The currency service implements it.

namespace quarnis {

class AJsonFileStorage;

class ICurrencyDataStorageProvider {
public:
    virtual ~ICurrencyDataStorageProvider() = default;
    virtual AJsonFileStorage* GetCurrencyDataStorage() = 0;
};

} // namespace quarnis
