#pragma once
// The base of offer definitions: the offer id and the reward definition, which also makes an offer a
// reward definition (rolling it rolls an offer instance). In JSON "ID", which a read requires.

#include "economy/offers/IOfferDefinition.h"
#include "economy/offers/IOfferInstance.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "base/json/JsonException.h"

#include <memory>
#include <string>

namespace quarnis {

class AOfferDefinition : public IOfferDefinition, public IRewardDefinition {
public:
    const std::string& OfferID() const override { return _offerID; }
    void SetOfferID(std::string offerID) override { _offerID = std::move(offerID); }
    bool IsValid() const override { return true; }
    template <class T>
    bool TryGetRewardWithDefinition(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                    std::shared_ptr<CurrencyAmount<T>>& amount) const {
        std::shared_ptr<ICurrencyAmount> found;
        amount = TryGetRewardWithDefinition(definition, found) ? std::dynamic_pointer_cast<CurrencyAmount<T>>(found)
                                                               : nullptr;
        return amount != nullptr;
    }
    bool TryGetRewardWithDefinition(const std::shared_ptr<ABaseCurrencyDefinition>& definition,
                                    std::shared_ptr<ICurrencyAmount>& amount) const override;
    // The offer id with the reward definition's roll; no reward without a reward definition.
    std::shared_ptr<IOfferInstance> CreateOfferInstance(bool noConditionalCheck) override;
    // False and none when the reward definition's roll fails (or there is none).
    bool TryCreateOfferInstance(std::shared_ptr<IOfferInstance>& offerInstance) override;

    std::shared_ptr<IRewardInstance> CreateReward(bool noConditionalCheck) override;
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& rewardInstance) override;

    template <class V>
    void Fields(V& v) {
        v("_offerID", _offerID);
    }
    template <class V>
    void JsonMembers(V& v) {
        v.Property(
            "ID", [this] { return _offerID; },
            [this](std::string id) {
                _offerID = std::move(id);
                _offerIDRead = true;
            });
    }
    // A read without "ID" fails: no definition without an id is built from text.
    void OnDeserialized() {
        const bool read = _offerIDRead;
        _offerIDRead = false;
        if (!read)
            throw base::json::JsonSerializationException(
                "Required property 'ID' not found in JSON of an offer definition");
    }

protected:
    AOfferDefinition() = default;
    explicit AOfferDefinition(std::string offerID) : _offerID(std::move(offerID)) {}

    // The instance of this kind of offer around a rolled reward.
    virtual std::shared_ptr<IOfferInstance> NewOfferInstance(std::shared_ptr<IRewardInstance> rewardInstance);

    std::string _offerID;

private:
    // Set by a read of "ID"; checked and cleared once the read ends.
    bool _offerIDRead = false;
};

} // namespace quarnis
