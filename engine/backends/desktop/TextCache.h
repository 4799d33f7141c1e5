#pragma once
// Texts drawn with a TrueType font: one font per pixel size, and the picture of each graphic's text,
// made again only when its text, size, wrap width or alignment changed, so a steady frame renders no
// glyphs. The pictures are white; the painter tints them with the graphic's colour. Without the font
// file every Get gives null, and the failure is logged once.

#include "engine/core/ObjectId.h"

#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::desktop {

class TextCache {
public:
    // The font the desktop backend draws with: a sans face from the Debian font packages.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // 0 left, 1 centre, 2 right, for the lines inside the picture.
    const Picture* Get(ObjectId key, std::string_view text, int pixelSize, int wrapWidth, int align);
    bool FontMissing() const { return _fontMissing; }

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        int align = 0;
        Picture picture;
    };
    _TTF_Font* Font(int pixelSize);

    SDL_Renderer* _renderer;
    std::string _fontPath;
    bool _started = false;
    bool _fontMissing = false;
    std::unordered_map<int, _TTF_Font*> _fonts;
    std::unordered_map<ObjectId, Entry> _entries;
};

} // namespace engine::desktop
