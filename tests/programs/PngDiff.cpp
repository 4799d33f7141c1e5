// Compares two PNG files of one size: prints the share of pixels (0 to 1) whose colour differs in any
// channel by more than the given tolerance (default 8 of 255). Exits 1 when a file cannot be read or
// the sizes differ; tests of the committed pictures read the share.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Read(const char* file) {
    Surface loaded(IMG_Load(file), &SDL_FreeSurface);
    if (!loaded) {
        std::fprintf(stderr, "png_diff: cannot read '%s': %s\n", file, IMG_GetError());
        return {nullptr, &SDL_FreeSurface};
    }
    Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!picture) std::fprintf(stderr, "png_diff: cannot convert '%s': %s\n", file, SDL_GetError());
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: png_diff FILE FILE [TOLERANCE]\n");
        return 2;
    }
    const int tolerance = argc == 4 ? std::atoi(argv[3]) : 8;
    const Surface a = Read(argv[1]);
    const Surface b = Read(argv[2]);
    if (!a || !b) return 1;
    if (a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "png_diff: '%s' is %d x %d, '%s' is %d x %d\n", argv[1], a->w, a->h, argv[2], b->w, b->h);
        return 1;
    }
    long long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const unsigned char*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rowB = static_cast<const unsigned char*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(rowA[x + c] - rowB[x + c]) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    std::printf("%.6f\n", static_cast<double>(differing) / (static_cast<double>(a->w) * a->h));
    return 0;
}
