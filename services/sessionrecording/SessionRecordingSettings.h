#pragma once
// The session-recording SDK's settings asset: its API key, 40 lower-case hexadecimal digits. The key
// goes to the SDK only and is never written to a log.

#include "engine/assets/Asset.h"

#include <string>
#include <utility>

namespace quarnis {

class SessionRecordingSettings : public engine::Asset {
public:
    const std::string& APIKey() const { return apiKey; }
    void SetAPIKey(std::string value) { apiKey = std::move(value); }

    template <class V>
    void Fields(V& v) {
        v("apiKey", apiKey);
    }

    std::string apiKey;
};

} // namespace quarnis
