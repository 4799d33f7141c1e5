#pragma once
// Textures run through a material's colour operations (MaterialProgram.h) on the CPU, standing in for
// a shader: each texel read as the program's texture effects say, tinted by the draw's colour, operated
// on, lit by the program's sweep and changed by its second texture, when it has them and `second` is given. Kept per
// texture, material and tint, and made again only when the texture's pixels or the operations changed, so a steady
// frame reuses them. The cache is emptied when it grows past a bound, so values that change every frame cannot fill
// memory.

#include "engine/backends/desktop/MaterialProgram.h"
#include "engine/backends/desktop/TextureCache.h"
#include "engine/core/ObjectId.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::desktop {

class ProgramTextures {
public:
    explicit ProgramTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~ProgramTextures();
    ProgramTextures(const ProgramTextures&) = delete;
    ProgramTextures& operator=(const ProgramTextures&) = delete;

    // The operated texture, or null when it cannot be made.
    SDL_Texture* Get(ObjectId texture, const TextureCache::Entry& source, ObjectId material, Color tint,
                     const MaterialProgram& program, const TextureCache::Entry* second = nullptr);
    std::size_t Size() const { return _entries.size(); }
    // How many times a texture was operated on; a steady frame adds none.
    long long Builds() const { return _builds; }

    static constexpr std::size_t kMaxEntries = 1024;

private:
    struct Key {
        ObjectId texture;
        ObjectId material;
        Color32 tint;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int applied = -1;
        // The second texture's pixels applied, -1 for none.
        int secondApplied = -1;
        MaterialProgram program;
    };

    void Clear();

    SDL_Renderer* _renderer;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::vector<std::uint32_t> _words;
    long long _builds = 0;
};

} // namespace engine::desktop
