#pragma once
// The base of data assets that reset their run-time state when play starts: PlayModeStarted runs each
// time the engine enables the asset, that is when it is created or loaded.

#include "engine/assets/Asset.h"

namespace quarnis {

class EnhancedAsset : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}

protected:
    EnhancedAsset() = default;

    virtual void PlayModeStarted() {}

    void OnEnable() final { PlayModeStarted(); }
};

} // namespace quarnis
