/*
 * Renders texts into SDL textures and keeps one for each object id, made again when the text,
 * size, wrap width or alignment differs. Fonts are opened once per size and shared by the texts of
 * that size. The cache owns the textures, so its renderer must still exist when it is destroyed,
 * and a picture returned by Get loses its texture once the same key is asked for with other
 * values.
 */
#include "engine/backends/desktop/TextCache.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace engine::desktop {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)) {
    _started = TTF_Init() == 0;
    if (!_started) {
        _fontMissing = true;
        Log::Warning(std::string("desktop: the font library did not start (") + TTF_GetError() +
                     "); texts are drawn as boxes");
    }
}

TextCache::~TextCache() {
    for (auto& [key, entry] : _entries) {
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    }
    // Fonts have to be closed before TTF_Quit shuts the library down, which happens only if it was
    // started here.
    for (auto& [size, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (_started) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (_fontMissing) return nullptr;
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), pixelSize);
    if (!font) {
        // One failure, at whatever size, ends all further tries, so the warning is logged once and
        // not every frame.
        _fontMissing = true;
        Log::Warning("desktop: cannot open the font '" + _fontPath + "' (" + TTF_GetError() +
                     "); texts are drawn as boxes");
        return nullptr;
    }
    _fonts.emplace(pixelSize, font);
    return font;
}

const TextCache::Picture* TextCache::Get(ObjectId key, std::string_view text, int pixelSize, int wrapWidth, int align) {
    // Clamped before the comparison, so that sizes 0 and 1 find the same entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    wrapWidth = std::max(wrapWidth, 0);
    auto found = _entries.find(key);
    if (found != _entries.end() && found->second.text == text && found->second.pixelSize == pixelSize &&
        found->second.wrapWidth == wrapWidth && found->second.align == align) {
        // Empty and failed texts are remembered as well: the same request gives null again without
        // another rendering.
        return found->second.picture.texture ? &found->second.picture : nullptr;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;

    Entry& entry = _entries[key];
    entry.text.assign(text);
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    entry.align = align;
    // The old texture is freed before the picture is reset, which would lose the last pointer to
    // it.
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    entry.picture = {};
    if (entry.text.empty()) return nullptr;

    // Alignment is a setting of the font, which other texts share, so it is set anew before each
    // rendering.
    TTF_SetFontWrappedAlign(font, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                             : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT));
    // Rendered in white so that a tint multiplied onto the texture gives the text's colour.
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    entry.picture.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    entry.picture.width = surface->w;
    entry.picture.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.picture.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
    return &entry.picture;
}

} // namespace engine::desktop
