/*
 * Bakes tint, material operations, texture effects and the second texture into a copy of a
 * texture, texel by texel, and caches the copy. Get compares the stamps stored in the entry with
 * those of its sources, rebuilds the pixels when they differ and stores the new stamps last, so a
 * build that gave up is tried again on the next call. Clear destroys the textures, so it has to
 * run while the renderer still lives.
 */
#include "engine/backends/desktop/ProgramTextures.h"

#include "engine/backends/desktop/TexelSampler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::desktop {

std::size_t ProgramTextures::KeyHash::operator()(const Key& k) const noexcept {
    const std::size_t a = std::hash<ObjectId>{}(k.texture);
    const std::size_t b = std::hash<ObjectId>{}(k.material);
    const std::uint32_t tint =
        std::uint32_t{k.tint.r} << 24 | std::uint32_t{k.tint.g} << 16 | std::uint32_t{k.tint.b} << 8 | k.tint.a;
    return a ^ (b * 0x9E3779B97F4A7C15ull) ^ (static_cast<std::size_t>(tint) << 7);
}

ProgramTextures::~ProgramTextures() { Clear(); }

// Get calls this too when the cache is full, so a texture from an earlier Get may be gone after a
// later one.
void ProgramTextures::Clear() {
    for (auto& [key, entry] : _entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    _entries.clear();
}

SDL_Texture* ProgramTextures::Get(ObjectId texture, const TextureCache::Entry& source, ObjectId material, Color tint,
                                  const MaterialProgram& program, const TextureCache::Entry* second) {
    // The tint is keyed in 8 bits per channel: tints that round to the same bytes share an entry.
    const Key key{texture, material, Color32(tint)};
    const int secondApplied = second ? second->applied : -1;
    auto found = _entries.find(key);
    if (found != _entries.end() && found->second.applied == source.applied &&
        found->second.secondApplied == secondApplied && found->second.program.SameOperations(program))
        return found->second.texture;
    if (found == _entries.end()) {
        if (_entries.size() >= kMaxEntries) Clear();
        found = _entries.emplace(key, Entry{}).first;
    }
    Entry& entry = found->second;
    const std::size_t n = static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height);
    if (source.pixels.size() != n || n == 0) return nullptr;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, source.width,
                                          source.height);
        if (!entry.texture) return nullptr;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        // The copy is filtered like its source, sharp or smooth.
        SDL_GetTextureScaleMode(source.texture, &scale);
        SDL_SetTextureScaleMode(entry.texture, scale);
    }
    _words.resize(n);
    const Color tinted = tint;
    const TextureEffects& effects = program.effects;
    const bool lit = program.shiny && second != nullptr;
    const bool placed = lit || effects.Any();
    const TexelSampler own{source.pixels, source.width, source.height};
    const TexelSampler other = second ? TexelSampler{second->pixels, second->width, second->height} : TexelSampler{};
    const float width = static_cast<float>(source.width);
    const float height = static_cast<float>(source.height);
    for (std::size_t i = 0; i < n; ++i) {
        Color texel = TexelSampler::Decode(source.pixels[i]);
        // The texel's centre in UV, v up (the pixels are top row first).
        float u = 0.0f;
        float v = 0.0f;
        if (placed) {
            // Texel 5 of a 4 x 2 texture is column 1, row 1: u = 1.5 / 4 = 0.375 and v = 1 - 1.5 /
            // 2 = 0.25.
            u = (static_cast<float>(i % static_cast<std::size_t>(source.width)) + 0.5f) / width;
            v = 1.0f - (static_cast<float>(i / static_cast<std::size_t>(source.width)) + 0.5f) / height;
        }
        if (effects.Any()) texel = effects.Texel(own, u, v, texel);
        // The tint goes in before the operations, so the result must be drawn with white or it
        // would be tinted twice.
        Color operated =
            program.Apply({texel.r * tinted.r, texel.g * tinted.g, texel.b * tinted.b, texel.a * tinted.a});
        if (lit) operated = program.sweep.Light(operated, u, v, second->pixels, second->width, second->height);
        if (second) operated = effects.WithSecond(operated, other, u, v);
        const Color32 c = operated;
        // Packed as ARGB8888, the format the texture was created with.
        _words[i] = std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    }
    SDL_UpdateTexture(entry.texture, nullptr, _words.data(), source.width * 4);
    entry.applied = source.applied;
    entry.secondApplied = secondApplied;
    entry.program = program;
    ++_builds;
    return entry.texture;
}

} // namespace engine::desktop
