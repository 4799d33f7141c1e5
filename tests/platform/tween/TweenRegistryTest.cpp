#include "TweenTest.h"

#include "platform/tween/TweenRegistry.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using detail::Registry;

// Records come in batches of as many as there are: 2,000 tweens alive at once grow the pool about
// eight times, every tween made before a batch keeps running on its record, and a second wave as
// large grows nothing.
TEST_F(TweenTest, ANewHighOfTweensAliveIsMostlyServedFromABatch) {
    constexpr std::size_t kAlive = 2000;
    std::vector<float> values(kAlive, 0.0f);
    for (int wave = 0; wave < 2; ++wave) {
        const std::size_t startMade = Registry::Made();
        int growths = 0;
        for (std::size_t i = 0; i < kAlive; ++i) {
            const std::size_t made = Registry::Made();
            float* v = &values[i];
            *v = 0.0f;
            Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f);
            if (Registry::Made() != made) ++growths;
            // Room for at most as many again as are alive.
            EXPECT_LE(Registry::Made(), std::max(startMade, 2 * (i + 1) + 8)) << "at " << i;
        }
        if (wave == 0) {
            EXPECT_LE(growths, 10);
        } else {
            EXPECT_EQ(growths, 0);
        }
        EXPECT_EQ(Tweens::ActiveCount(), kAlive);
        Frames(6);
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
        EXPECT_EQ(std::count(values.begin(), values.end(), 1.0f), static_cast<std::ptrdiff_t>(kAlive))
            << "wave " << wave;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
