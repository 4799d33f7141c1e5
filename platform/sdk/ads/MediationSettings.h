#pragma once
// The mediation SDK's settings asset: the app key per platform. The shipped asset holds a placeholder;
// the key is handed to the SDK and never written to a log.

#include "engine/assets/Asset.h"

#include <string>

namespace platform::sdk::ads {

class MediationSettings : public engine::Asset {
public:
    const std::string& AndroidAppKey() const { return androidAppKey; }

    template <class V>
    void Fields(V& v) {
        v("androidAppKey", androidAppKey);
    }

    std::string androidAppKey;
};

} // namespace platform::sdk::ads
