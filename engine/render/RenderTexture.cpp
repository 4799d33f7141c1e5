/*
 * Checks descriptors, builds render textures from them, and keeps the active texture and the
 * temporary pool. Create() makes a fresh texture, whose pixels and descriptor are set together by
 * Reset(). GetTemporary() looks through the pool first and falls back to Create() when no idle
 * entry matches; ReleaseTemporary() marks an entry idle again. The active texture, the pool and
 * the name counter live in one State, which a callback registered with Statics empties.
 */
#include "engine/render/RenderTexture.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/render/PixelFormat.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {

ENGINE_REGISTER_TYPE(RenderTexture, "Engine.RenderTexture", "Engine", Texture);

namespace {

struct Lent {
    // The pool's own reference keeps an idle texture alive after its borrower drops the pointer.
    std::shared_ptr<RenderTexture> texture;
    bool inUse;
};

struct State {
    Ref<RenderTexture> active;
    std::vector<Lent> pool;
    int made = 0;
};

// Built on first use and never deleted, so it stays usable while other statics are destroyed. The
// reset callback empties the members and keeps the object itself.
State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.RenderTexture", [] {
            S().active.Reset();
            S().pool.clear();
            S().made = 0;
        });
        return s;
    }();
    return *state;
}

constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

std::string RenderTexture::DescriptorProblem(const RenderTextureDescriptor& d, std::string& field) {
    std::string size = PixelBuffer::SizeProblem(d.width, d.height);
    if (!size.empty()) {
        // The size check covers both sides at once, so the width is tested again to name the
        // field: 256x0 blames the height, while 0x0 blames the width.
        field = d.width >= 1 && d.width <= PixelBuffer::kMaxSize ? "height" : "width";
        return size;
    }
    if (d.depthBufferBits != 0 && d.depthBufferBits != 16 && d.depthBufferBits != 24 && d.depthBufferBits != 32) {
        field = "depthBufferBits";
        return "a depth of " + std::to_string(d.depthBufferBits) + " bits is not 0, 16, 24 or 32";
    }
    if (d.msaaSamples != 1 && d.msaaSamples != 2 && d.msaaSamples != 4 && d.msaaSamples != 8) {
        field = "msaaSamples";
        return std::to_string(d.msaaSamples) + " samples is not 1, 2, 4 or 8";
    }
    // An enum can hold a number that has no enumerator, for example after a cast; such a value has
    // an empty name.
    if (base::runtime::EnumName(d.colorFormat).empty()) {
        field = "colorFormat";
        return "format " + std::to_string(static_cast<int>(d.colorFormat)) + " is not a render texture format";
    }
    return "";
}

void RenderTexture::Reset(const RenderTextureDescriptor& descriptor) {
    std::string field;
    const std::string problem = DescriptorProblem(descriptor, field);
    // Thrown before anything is changed, so a refused descriptor leaves the old pixels and
    // descriptor in place.
    if (!problem.empty()) throw std::invalid_argument("Refused render texture: " + problem);
    _texels.Reset(descriptor.width, descriptor.height, PixelFormat::Of(descriptor.colorFormat), kBlack);
    _descriptor = descriptor;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    // The descriptor's constructor takes the format before the depth, the reverse of this
    // parameter list.
    return Create(RenderTextureDescriptor(width, height, format, depth));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor) {
    std::string field;
    // Checked ahead of CreateInstance, so a refused descriptor makes no asset. Reset() checks
    // again because loading from data calls it directly.
    const std::string problem = DescriptorProblem(descriptor, field);
    if (!problem.empty()) throw std::invalid_argument("Refused render texture: " + problem);
    auto texture = Asset::CreateInstance<RenderTexture>();
    texture->Reset(descriptor);
    return texture;
}

RenderTexture* RenderTexture::Active() { return S().active.Get(); }

void RenderTexture::SetActive(RenderTexture* texture) { S().active = texture; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    return GetTemporary(RenderTextureDescriptor(width, height, format, depth));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    State& s = S();
    // A lent texture destroyed by its borrower is forgotten.
    std::erase_if(s.pool, [](const Lent& l) { return l.texture->IsDestroyed(); });
    // The first idle entry with an equal descriptor wins. It comes back with the pixels its last
    // borrower left, since only a new texture is cleared to black; a borrower that needs a clean
    // start must clear it.
    for (Lent& lent : s.pool) {
        if (!lent.inUse && lent.texture->Descriptor() == descriptor) {
            lent.inUse = true;
            return lent.texture;
        }
    }
    std::shared_ptr<RenderTexture> texture = Create(descriptor);
    // The counter rises after Create() succeeds, so a refused request uses no number. The third
    // texture made, at 256x128, is named "TempBuffer 3 256x128".
    texture->SetName("TempBuffer " + std::to_string(++s.made) + " " + std::to_string(descriptor.width) + "x" +
                     std::to_string(descriptor.height));
    s.pool.push_back({texture, true});
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    for (Lent& lent : S().pool) {
        // Matched by identity, not by descriptor: a texture from Create() with the same settings
        // is not taken for a pooled one.
        if (lent.texture != texture) continue;
        if (!lent.inUse) {
            Log::Warning("RenderTexture '" + texture->Name() + "' was released twice; the second release is ignored",
                         texture.get());
            return;
        }
        lent.inUse = false;
        return;
    }
    Log::Warning("RenderTexture '" + texture->Name() + "' was not lent by the temporary pool and is not released",
                 texture.get());
}

std::size_t RenderTexture::TemporaryInUseCount() {
    // Destroyed textures stay in the pool until the next GetTemporary(), so both counts have to
    // skip them.
    return static_cast<std::size_t>(std::count_if(S().pool.begin(), S().pool.end(),
                                                  [](const Lent& l) { return l.inUse && !l.texture->IsDestroyed(); }));
}

std::size_t RenderTexture::TemporaryCount() {
    return static_cast<std::size_t>(
        std::count_if(S().pool.begin(), S().pool.end(), [](const Lent& l) { return !l.texture->IsDestroyed(); }));
}

} // namespace engine
