#pragma once
// A promise of a blurred render texture, for the render-pipeline backdrop; it has no behaviour of its own.

#include "base/signals/Promise.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace quarnis {

class WindowBlurPromise : public base::signals::Promise<std::shared_ptr<engine::RenderTexture>> {};

} // namespace quarnis
