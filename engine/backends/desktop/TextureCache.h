#pragma once
// The engine's textures as the renderer holds them, uploaded the first time a record names them and
// again when a readable texture's pixels were applied since. A texture asset with a resource path takes
// its pixels from the PNG file of that path under the assets root when there is one. An id that names
// no live texture, or a texture without pixels, gives null: the painter draws a magenta box for it.

#include "engine/core/ObjectId.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::desktop {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int applied = -1;
        // The pixels uploaded, top row first, as ARGB words: what the painter's programs recolour.
        std::vector<std::uint32_t> pixels;
    };
    // The texture of `id`, or null when there is none to draw.
    const Entry* Get(ObjectId id);

private:
    SDL_Renderer* _renderer;
    std::unordered_map<ObjectId, Entry> _entries;
};

} // namespace engine::desktop
