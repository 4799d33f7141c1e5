#pragma once
// The render-pipeline backdrop's service: settings and pending blur promises, registered as a service
// when created. It holds them only; no code in this system draws through it.

#include "view/windows/backdrop/WindowBlurPromise.h"

#include "core/services/AServiceManager.h"

#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace quarnis {

class PipelineBlurScreenShotService : public AServiceManager<PipelineBlurScreenShotService> {
public:
    int ClassicRendererIndex = 0;
    int ScreenshotRendererIndex = 0;
    bool TurnOffBlurredBackgrounds = false;
    std::shared_ptr<engine::RenderTexture> TargetRT;

    std::vector<std::shared_ptr<WindowBlurPromise>>& BlurPromises() { return _blurPromises; }

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", this->_RegInGlobalManager);
        v("_DestroyProtectionType", this->_DestroyProtectionType);
        v("ClassicRendererIndex", ClassicRendererIndex);
        v("ScreenshotRendererIndex", ScreenshotRendererIndex);
        v("TurnOffBlurredBackgrounds", TurnOffBlurredBackgrounds);
        v("TargetRT", TargetRT);
    }

private:
    std::vector<std::shared_ptr<WindowBlurPromise>> _blurPromises;
};

} // namespace quarnis
