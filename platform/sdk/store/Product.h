#pragma once
// A store product as the store reports it: its definition, its localised texts and price, and, for a
// purchase, the receipt and transaction id (empty otherwise).

#include "platform/sdk/store/StoreTypes.h"

#include <string>
#include <utility>

namespace platform::sdk::store {

class Product {
public:
    Product(ProductDefinition definition, ProductMetadata metadata)
        : _definition(std::move(definition)), _metadata(std::move(metadata)) {}

    const ProductDefinition& Definition() const { return _definition; }
    const std::string& ID() const { return _definition.id; }
    const ProductMetadata& Metadata() const { return _metadata; }
    const std::string& Receipt() const { return _receipt; }
    const std::string& TransactionID() const { return _transactionID; }
    bool HasReceipt() const { return !_receipt.empty(); }

    void SetMetadata(ProductMetadata metadata) { _metadata = std::move(metadata); }
    void SetTransaction(std::string transactionID, std::string receipt) {
        _transactionID = std::move(transactionID);
        _receipt = std::move(receipt);
    }

private:
    ProductDefinition _definition;
    ProductMetadata _metadata;
    std::string _receipt;
    std::string _transactionID;
};

} // namespace platform::sdk::store
