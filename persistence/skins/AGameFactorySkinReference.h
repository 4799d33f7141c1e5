#pragma once
// A small asset that stands for one skin-dependent value. Asked for its value, it looks itself up once
// in its bundle of the current skin (when that skin is a TSkin) and keeps the answer, found or not, for
// as long as the asset stays loaded: a later change of the current skin does not reach it. The cache is
// run-time state and never stored with the asset.
//
// Without a value it gives the kind's default: no object, no text, the all-zero colour, the empty
// localized string.

#include "persistence/skins/AGameFactorySkinUtilityBundle.h"
#include "persistence/skins/GameFactory.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

template <class TSkin, class TValue>
class AGameFactorySkinReference : public engine::Asset {
public:
    using Bundle = AGameFactorySkinUtilityBundleOf<TSkin, TValue>;

    virtual TValue Current() const { return GetCurrent(); }
    // The skin's bundle of this reference's kind.
    virtual const Bundle* GetBundle(const TSkin& skin) const = 0;

    TValue GetCurrent() const {
        TValue value;
        TryGetCurrent(value);
        return value;
    }
    bool HasCurrent() const {
        TValue value;
        return TryGetCurrent(value);
    }
    bool TryGetCurrent(TValue& value) const {
        if (_isCached) {
            value = _current;
            return _cachedHasValue;
        }
        value = TValue{};
        bool found = false;
        if (std::shared_ptr<TSkin> skin = CurrentGameFactorySkin()) {
            if (const Bundle* bundle = GetBundle(*skin)) {
                auto self = std::static_pointer_cast<AGameFactorySkinReference>(
                    std::const_pointer_cast<engine::Asset>(shared_from_this()));
                found = bundle->TryGetValue(self, value);
            }
        }
        _cachedHasValue = found;
        _current = value;
        _isCached = true;
        return found;
    }
    operator TValue() const { return Current(); }

    static std::shared_ptr<TSkin> CurrentGameFactorySkin() { return GameFactory::GetCurrentSkin<TSkin>(); }

    template <class V>
    void Fields(V&) {}

protected:
    AGameFactorySkinReference() = default;

private:
    mutable TValue _current{};
    mutable bool _cachedHasValue = false;
    mutable bool _isCached = false;
};

} // namespace quarnis
