// The preferences file against other processes: one killed in the middle of its saves, and two saving
// into one folder at once. Both run the test program prefs_writer (tests/programs/PrefsWriter.cpp).
#include "TempDataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "tests/programs/PrefsWriterProtocol.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace engine {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;
using namespace engine::testing::prefs_writer;

#ifdef QUARNIS_PREFS_WRITER
constexpr const char* kWriter = QUARNIS_PREFS_WRITER;
#else
constexpr const char* kWriter = nullptr;
#endif

class PrefsProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Statics::ResetAll();
        ASSERT_NE(kWriter, nullptr) << "the build gives the path of prefs_writer (tests/prefs_writer.cmake)";
    }
    void TearDown() override { Statics::ResetAll(); }

    // Starts the writer with these arguments; `closeInChild` is a descriptor it must not inherit.
    static pid_t Spawn(const std::vector<std::string>& args, int closeInChild = -1) {
        std::vector<char*> argv;
        std::string program = kWriter;
        argv.push_back(program.data());
        std::vector<std::string> copies = args;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (closeInChild >= 0) posix_spawn_file_actions_addclose(&actions, closeInChild);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, kWriter, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return failed == 0 ? pid : -1;
    }
    static int Wait(pid_t pid) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }

    engine::testing::TempDataFolder data_{"prefs-process"};
};

// SIGKILL at seeded random moments while the child saves one generation after another: after each
// kill the file reads whole and holds one whole generation, at least the one the child reported saved.
TEST_F(PrefsProcessTest, AWriterKilledMidSaveLeavesTheOldOrTheNewFile) {
    constexpr int kKills = 200;
    std::mt19937 random(14);
    std::uniform_int_distribution<int> delayMicros(0, 2000);
    int lastGeneration = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = Spawn({"loop", data_.Path().string(), std::to_string(ready[1])}, ready[0]);
        ::close(ready[1]);
        ASSERT_GT(child, 0);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1; // after its first save
        ::close(ready[0]);
        // The moment of the kill is what this test varies; its length asserts nothing.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        const int status = Wait(child);
        ASSERT_TRUE(started) << "the writer stopped before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        Prefs::ResetCache();
        LogCapture log;
        const int generation = Prefs::GetInt(kGeneration, 0);
        ASSERT_TRUE(log.Entries().empty()) << log.Entries().front().message;
        ASSERT_GT(generation, lastGeneration);
        ASSERT_EQ(Prefs::GetInt(kCheck, -1), CheckOf(generation));
        ASSERT_EQ(Prefs::GetString(kPayload), PayloadOf(generation));
        lastGeneration = generation;
    }
    EXPECT_FALSE(fs::exists(data_.Path() / "prefs.json.damaged"));
    // The last load removed what the killed saves left: only the file remains.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data_.Path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.json"}));
}

// Two processes saving into one folder: no save fails and no read sees an empty or partial file.
TEST_F(PrefsProcessTest, TwoWritersInOneFolderNeverFailAndNeverReadAPartialFile) {
    constexpr int kSavesEach = 1500;
    const pid_t first = Spawn({"race", data_.Path().string(), "first", std::to_string(kSavesEach)});
    const pid_t second = Spawn({"race", data_.Path().string(), "second", std::to_string(kSavesEach)});
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const int firstStatus = Wait(first);
    const int secondStatus = Wait(second);
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << "status " << firstStatus;
    EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0) << "status " << secondStatus;
    LogCapture log;
    EXPECT_TRUE(Prefs::HasKey("first") || Prefs::HasKey("second"));
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
