/*
 * Makes an SDL surface and a software renderer that draws into it, then reads pixels straight from
 * the surface's memory or writes them out as a PNG. The surface is made first and freed last,
 * because the renderer works on it for its whole life.
 */
#include "engine/backends/desktop/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine::desktop {

OffscreenTarget::OffscreenTarget(int width, int height) : _width(width), _height(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("an off-screen target needs at least 1 x 1 pixels");
    // The software renderer's fast blitters write this format.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) throw std::runtime_error(std::string("cannot make an off-screen picture: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // No destructor runs for an object whose constructor throws, so the surface is freed here.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

Color32 OffscreenTarget::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the picture");
    }
    // Rows are stored top first and the pitch is in bytes: in a picture 100 high, y = 0 reads row
    // 99.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + (_height - 1 - y) * _surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof value);
    Color32 c;
    SDL_GetRGBA(value, _surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

void OffscreenTarget::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface, file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write '" + file.string() + "': " + IMG_GetError());
    }
}

} // namespace engine::desktop
