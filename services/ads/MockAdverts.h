#pragma once
// A development provider: it removes itself right after it is created, so it never serves.

#include "services/ads/AAdverts.h"

namespace quarnis {

class MockAdverts : public AAdverts {
public:
    template <class V>
    void Fields(V& v) {
        AAdverts::Fields(v);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
