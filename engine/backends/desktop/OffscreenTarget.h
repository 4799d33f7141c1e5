#pragma once
// A picture in memory drawn by SDL's software renderer: what tests, benchmarks and screenshots draw
// into. Needs no display. Pixels are read in screen pixels, origin bottom left, as the engine counts.

#include "engine/math/Color32.h"

#include <filesystem>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::desktop {

class OffscreenTarget {
public:
    // Throws std::runtime_error when the picture or its renderer cannot be made.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Renderer* Renderer() const { return _renderer; }

    // Throws std::out_of_range outside the picture.
    Color32 Pixel(int x, int y) const;
    // Writes the picture as a PNG file; throws std::runtime_error naming the file when it cannot.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace engine::desktop
