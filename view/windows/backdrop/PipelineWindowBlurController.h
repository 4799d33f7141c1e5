#pragma once
// The render-pipeline form of a window backdrop. This system has no render pipeline to draw it with:
// drawing it (CreateBackground) fails with a not-implemented error; giving back, which follows every
// close and destruction of its window, has nothing to give back.

#include "view/windows/AWindowBlurredBackground.h"

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

#include <memory>

namespace quarnis {

class PipelineWindowBlurController : public AWindowBlurredBackground {
public:
    // Throws std::logic_error ("not implemented").
    void CreateBackground() override;
    // Does nothing: no texture is ever held.
    void ReleaseBackground() override;

    template <class V>
    void Fields(V&) {}

private:
    engine::Ref<engine::RawImage> _rawImage;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
};

} // namespace quarnis
