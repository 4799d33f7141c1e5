#pragma once
// Read by the iOS build step only: whether crash-diagnostics uploads are set up with a placeholder
// upload token. It holds no token.

#include "engine/assets/Asset.h"

namespace quarnis {

class DiagnosticsUseFakeTokenSetting : public engine::Asset {
public:
    // The assets folder, the class name and the asset extension.
    static constexpr const char* AssetPath = "assets/DiagnosticsUseFakeTokenSetting.json";

    bool Enabled() const { return _Enabled; }

    template <class V>
    void Fields(V& v) {
        v("_Enabled", _Enabled);
    }

private:
    bool _Enabled = true;
};

} // namespace quarnis
