/*
 * Turns an engine texture id into an SDL texture ready to draw, and keeps it in a map from id to
 * entry. Get looks the live object up, returns the kept entry while the texture's apply count
 * stands still, and otherwise rebuilds it: LoadPng is tried first, then Upload packs the engine's
 * own texels. Either way the same ARGB words stay in the entry beside the SDL texture, so CPU code
 * can read them.
 */
#include "engine/backends/desktop/TextureCache.h"

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine::desktop {
namespace {

// Clamping comes first, so a channel outside 0 to 1 cannot wrap round in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The texture's PNG file, in the upload format, under the assets root, or null when it has none.
SDL_Surface* LoadPng(const Texture& texture) {
    if (texture.Path().empty()) return nullptr;
    std::filesystem::path file = Resources::AssetsRoot() / texture.Path();
    // += joins the ending to the last name with no separator and keeps dots already in it:
    // "ui/icon.v2" becomes "ui/icon.v2.png".
    file += ".png";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Texture* texture, const PixelBuffer& texels,
                    std::vector<std::uint32_t>& words) {
    const int width = texels.Width();
    const int height = texels.Height();
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) return nullptr;
    }
    // The engine keeps the bottom row first; the renderer wants the top row first.
    // ARGB words: the format the software renderer blends fastest.
    words.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Runs straight through the output while y counts down, so for a picture two rows high, row 1
    // fills the first `width` words and row 0 the rest.
    std::size_t i = 0;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Color c = texels.Get(x, y);
            words[i++] = std::uint32_t{Byte(c.a)} << 24 | std::uint32_t{Byte(c.r)} << 16 |
                         std::uint32_t{Byte(c.g)} << 8 | std::uint32_t{Byte(c.b)};
        }
    }
    SDL_UpdateTexture(texture, nullptr, words.data(), width * 4);
    return texture;
}

} // namespace

// Must run while the renderer is alive: SDL_DestroyRenderer frees the renderer's textures, and
// destroying them again afterwards would touch freed memory.
TextureCache::~TextureCache() {
    for (auto& [id, entry] : _entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

const TextureCache::Entry* TextureCache::Get(ObjectId id) {
    auto* texture = dynamic_cast<Texture*>(Object::Find(id));
    if (!texture) return nullptr;
    const auto* readable = dynamic_cast<const Texture2D*>(texture);
    const int applied = readable ? readable->ApplyCount() : 0;
    auto found = _entries.find(id);
    // A texture that is not a Texture2D counts as applied 0, so it is loaded once. A failed first
    // load is remembered too, and is not tried again until the count changes.
    if (found != _entries.end() && found->second.applied == applied)
        return found->second.texture ? &found->second : nullptr;

    // References to unordered_map elements survive rehashing, so an entry handed out earlier stays
    // in place when other ids are added.
    Entry& entry = _entries[id];
    entry.applied = applied;
    if (SDL_Surface* png = LoadPng(*texture)) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTextureFromSurface(_renderer, png);
        entry.width = png->w;
        entry.height = png->h;
        entry.pixels.resize(static_cast<std::size_t>(png->w) * static_cast<std::size_t>(png->h));
        // Copied row by row because a surface's pitch is in bytes and may be more than width × 4;
        // the kept pixels have no gaps.
        for (int y = 0; y < png->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(png->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * png->pitch);
            std::copy(row, row + png->w, entry.pixels.begin() + static_cast<std::ptrdiff_t>(y) * png->w);
        }
        SDL_FreeSurface(png);
    } else {
        const PixelBuffer& texels = detail::TexelAccess::Of(*texture);
        if (texels.Empty()) return nullptr;
        // An SDL texture cannot change size, so a resized one is dropped and Upload makes another;
        // at the same size the old one is refilled.
        if (entry.texture && (entry.width != texels.Width() || entry.height != texels.Height())) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
        entry.texture = Upload(_renderer, entry.texture, texels, entry.pixels);
        entry.width = texels.Width();
        entry.height = texels.Height();
    }
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture,
                            texture->FilterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return &entry;
}

} // namespace engine::desktop
