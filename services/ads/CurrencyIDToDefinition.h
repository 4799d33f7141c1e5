#pragma once
// Which game currency a platform currency id of the offer wall pays.

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

struct CurrencyIDToDefinition {
    std::string ID;
    std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("CurrencyDefinition", CurrencyDefinition);
    }
};

} // namespace quarnis
