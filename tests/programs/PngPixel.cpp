// Prints the colour of pixels of a PNG file, one "r g b" line per point given as "x,y" in pixels from
// the top left; tests of screenshots read pictures with it. Exits 1 when the file cannot be read or a
// point lies outside the picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: png_pixel FILE X,Y...\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (loaded == nullptr) {
        std::fprintf(stderr, "png_pixel: cannot read '%s': %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (picture == nullptr) {
        std::fprintf(stderr, "png_pixel: cannot convert '%s': %s\n", argv[1], SDL_GetError());
        return 1;
    }
    int code = 0;
    for (int i = 2; i < argc && code == 0; ++i) {
        int x = -1;
        int y = -1;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= picture->w || y >= picture->h) {
            std::fprintf(stderr, "png_pixel: no point '%s' in a %d x %d picture\n", argv[i], picture->w, picture->h);
            code = 1;
            break;
        }
        const auto* row =
            static_cast<const unsigned char*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
        const unsigned char* p = row + static_cast<std::ptrdiff_t>(x) * 4;
        std::printf("%d %d %d\n", p[0], p[1], p[2]);
    }
    SDL_FreeSurface(picture);
    return code;
}
