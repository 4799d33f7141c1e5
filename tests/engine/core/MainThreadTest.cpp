#include "engine/core/MainThread.h"

#include "engine/backends/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

// Workers ask whether they run on the main thread while drivers are made on it; the id is written
// by each driver's constructor (a data race that ThreadSanitizer reports when it is not atomic).
TEST(MainThreadTest, WorkersAskWhileDriversAreMade) {
    std::atomic<bool> stop{false};
    std::atomic<int> claimedMain{0};
    std::atomic<int> asked{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                if (IsMainThread()) ++claimedMain;
                ++asked;
            }
        });
    }
    for (int i = 0; i < 2000 || asked.load() < 1000; ++i) {
        HeadlessDriver driver;
        EXPECT_TRUE(IsMainThread());
    }
    stop = true;
    for (std::thread& t : workers) t.join();
    EXPECT_EQ(claimedMain.load(), 0);
    EXPECT_EQ(MainThreadId(), std::this_thread::get_id());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
