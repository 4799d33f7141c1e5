#pragma once
// A texture cameras and blits draw into. Its pixels are not reached by code directly: a camera that
// renders into it clears it to its background colour, a blit copies into it, and a Texture2D reads it
// back with ReadPixels while it is the active one.
//
// The temporary pool lends render textures by descriptor: a released one asked for again with the same
// size, depth and format (the whole descriptor) is handed out again; any other asks make a new one.
//
// Data: {"$type": "RenderTexture", "width": 256, "height": 256, "depthBufferBits": 24,
//        "colorFormat": "Default", "msaaSamples": 1, "useMipMap": false, "wrapMode": "Clamp"}

#include "engine/render/DataCheck.h"
#include "engine/render/IRenderTarget.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class RenderTexture : public Texture, public IRenderTarget {
public:
    // Empty until loaded from data; use Create.
    RenderTexture() = default;

    // Cleared to opaque black. Throws std::invalid_argument for a side outside 1..16384, a depth other
    // than 0, 16, 24 or 32, samples other than 1, 2, 4 or 8, or a format that is not listed.
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 0,
                                                 RenderTextureFormat format = RenderTextureFormat::Default);
    static std::shared_ptr<RenderTexture> Create(const RenderTextureDescriptor& descriptor);

    int Width() const override { return _descriptor.width; }
    int Height() const override { return _descriptor.height; }
    int Depth() const { return _descriptor.depthBufferBits; }
    RenderTextureFormat Format() const { return _descriptor.colorFormat; }
    const RenderTextureDescriptor& Descriptor() const { return _descriptor; }

    // Says the contents are no longer needed; headless they stay, and the calls are counted.
    void DiscardContents() { ++_discardCount; }
    int DiscardCount() const { return _discardCount; }

    // The render texture that ReadPixels reads and that nothing else draws into by default; none for
    // the screen. Empty once destroyed.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    static std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    // Gives a temporary texture back for reuse. One the pool did not lend, or lent and got back already,
    // is refused with a warning.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    static std::size_t TemporaryInUseCount();
    static std::size_t TemporaryCount();

    // Why a descriptor is refused, or "" (with the offending field in `field`).
    static std::string DescriptorProblem(const RenderTextureDescriptor& descriptor, std::string& field);

    template <class V>
    void Fields(V& v) {
        Texture::Fields(v);
        RenderTextureDescriptor d = _descriptor;
        d.Fields(v);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = DescriptorProblem(d, field);
            if (!problem.empty()) RefuseData(v, field, problem);
            Reset(d);
        }
    }

private:
    void Reset(const RenderTextureDescriptor& descriptor);

    RenderTextureDescriptor _descriptor;
    int _discardCount = 0;
};

} // namespace engine
