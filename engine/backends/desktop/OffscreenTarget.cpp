#include "engine/backends/desktop/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine::desktop {

OffscreenTarget::OffscreenTarget(int width, int height) : _width(width), _height(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("an off-screen target needs at least 1 x 1 pixels");
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw std::runtime_error(std::string("cannot make an off-screen picture: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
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
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + (_height - 1 - y) * _surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void OffscreenTarget::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface, file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write '" + file.string() + "': " + IMG_GetError());
    }
}

} // namespace engine::desktop
