/*
 * Computes three-dimensional simplex noise: a smooth pseudo-random value for a point, the same
 * each time for the same table. Randomize derives the lookup table _random from Source and a seed,
 * and Evaluate reads that table to pick a gradient for each of the four corners of the cell around
 * the point, then sums what the corners contribute. The table must therefore be filled before
 * Evaluate is called, and Randomize must not run while another thread evaluates.
 */
#include "visuals/effects/Noise.h"

#include <cmath>
#include <cstdint>

namespace quarnis {

const std::array<int, Noise::RandomSize> Noise::Source = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The twelve directions from a cube's centre to the middles of its edges. The count must match the
// % 12 in Evaluate.
const std::array<std::array<int, 3>, 12> Noise::Grad3 = {{{1, 1, 0},
                                                          {-1, 1, 0},
                                                          {1, -1, 0},
                                                          {-1, -1, 0},
                                                          {1, 0, 1},
                                                          {-1, 0, 1},
                                                          {1, 0, -1},
                                                          {-1, 0, -1},
                                                          {0, 1, 1},
                                                          {0, -1, 1},
                                                          {0, 1, -1},
                                                          {0, -1, -1}}};

namespace {

// Far beyond this the cells are no longer whole numbers a double can tell apart.
constexpr double kLargestCoordinate = 1e15;

// The integer part, one lower for every negative value (so -2.0 gives -3).
std::int64_t FastFloor(double x) { return x < 0 ? static_cast<std::int64_t>(x) - 1 : static_cast<std::int64_t>(x); }

double Dot(const std::array<int, 3>& g, double x, double y, double z) { return g[0] * x + g[1] * y + g[2] * z; }

// One corner's share: its gradient's slope, faded out with distance. For gradient (1, 1, 0) and
// offset (0.5, 0, 0), t is 0.35, its fourth power about 0.015, and the result about 0.0075. The
// test for a negative t must come before the squaring, which would turn distant corners positive
// again.
double Corner(const std::array<int, 3>& gradient, double x, double y, double z) {
    double t = 0.6 - x * x - y * y - z * z;
    if (t < 0) return 0.0;
    t *= t;
    return t * t * Dot(gradient, x, y, z);
}

} // namespace

// Folds the seed's four bytes into one by exclusive or, and applies that to every entry. Seed 258
// has the bytes 2 and 1 and so gives 3, the same table as seed 3; seed 0 leaves Source unchanged.
// The result stays within 0 to 255, which the indexing in Evaluate relies on.
void Noise::Randomize(int seed) {
    const auto bits = static_cast<std::uint32_t>(seed);
    const int mix =
        seed == 0
            ? 0
            : static_cast<int>((bits & 0xFF) ^ ((bits >> 8) & 0xFF) ^ ((bits >> 16) & 0xFF) ^ ((bits >> 24) & 0xFF));
    for (int i = 0; i < RandomSize; ++i) {
        _random[static_cast<std::size_t>(i)] = Source[static_cast<std::size_t>(i)] ^ mix;
        // The second half repeats the first, so that Evaluate can add an offset to an index
        // without wrapping it.
        _random[static_cast<std::size_t>(i + RandomSize)] = _random[static_cast<std::size_t>(i)];
    }
}

float Noise::Evaluate(engine::Vector3 point) const {
    const double x = point.x;
    const double y = point.y;
    const double z = point.z;
    // Skews the point so that the simplex grid lines up with whole-number cells; t below undoes
    // this for the cell's origin, leaving x0, y0 and z0 as the offset from it in the original
    // space.
    const double s = (x + y + z) * F3;
    // Not-a-number and coordinates beyond any cell have no noise.
    if (!(std::abs(x + s) < kLargestCoordinate && std::abs(y + s) < kLargestCoordinate &&
          std::abs(z + s) < kLargestCoordinate))
        return 0.0f;
    const std::int64_t i = FastFloor(x + s);
    const std::int64_t j = FastFloor(y + s);
    const std::int64_t k = FastFloor(z + s);
    const double t = static_cast<double>(i + j + k) * G3;
    const double x0 = x - (static_cast<double>(i) - t);
    const double y0 = y - (static_cast<double>(j) - t);
    const double z0 = z - (static_cast<double>(k) - t);

    int i1, j1, k1, i2, j2, k2;
    // Ranks the offsets to find which of the cell's six tetrahedra holds the point. The path from
    // the first corner to the last steps along the largest offset first: 0.5, 0.3, 0.1 gives (1,
    // 0, 0), then (1, 1, 0).
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }

    // Each step taken along a skewed axis adds one G3 when converted back, hence one, two and
    // three times G3 for the successive corners.
    const double x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
    const double x2 = x0 - i2 + 2.0 * G3, y2 = y0 - j2 + 2.0 * G3, z2 = z0 - k2 + 2.0 * G3;
    const double x3 = x0 - 1.0 + 3.0 * G3, y3 = y0 - 1.0 + 3.0 * G3, z3 = z0 - 1.0 + 3.0 * G3;

    // The mask also maps negative cells into 0 to 255 (-1 becomes 255), so the pattern repeats
    // every 256 cells.
    const int ii = static_cast<int>(i & 0xFF);
    const int jj = static_cast<int>(j & 0xFF);
    const int kk = static_cast<int>(k & 0xFF);
    const auto at = [this](int index) { return _random[static_cast<std::size_t>(index)]; };
    // Nested lookups mix the three cell coordinates into one gradient number. The largest index is
    // 255 + 1 + 255 = 511, the last entry of the doubled table.
    const int gi0 = at(ii + at(jj + at(kk))) % 12;
    const int gi1 = at(ii + i1 + at(jj + j1 + at(kk + k1))) % 12;
    const int gi2 = at(ii + i2 + at(jj + j2 + at(kk + k2))) % 12;
    const int gi3 = at(ii + 1 + at(jj + 1 + at(kk + 1))) % 12;

    const double n = Corner(Grad3[static_cast<std::size_t>(gi0)], x0, y0, z0) +
                     Corner(Grad3[static_cast<std::size_t>(gi1)], x1, y1, z1) +
                     Corner(Grad3[static_cast<std::size_t>(gi2)], x2, y2, z2) +
                     Corner(Grad3[static_cast<std::size_t>(gi3)], x3, y3, z3);
    // The corner shares are small, so the sum is scaled up: 0.0075 alone would give 0.24. The
    // result is not clamped.
    return static_cast<float>(32.0 * n);
}

} // namespace quarnis
