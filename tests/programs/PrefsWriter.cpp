// Saves the preferences from a process of its own, for the tests that kill it mid-save or run two of
// it against one data folder:
//   prefs_writer loop <data-dir> <ready-fd>     saves one new generation after another until it is
//                                               killed; writes one byte to ready-fd after the first
//   prefs_writer race <data-dir> <key> <count>  count times: reloads, changes its key, saves, and reads
//                                               the file back; exits 1 at the first failed save, logged
//                                               error, or empty or unreadable file
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "tests/programs/PrefsWriterProtocol.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace engine;
using namespace engine::testing::prefs_writer;

int Loop(int readyFd) {
    int generation = Prefs::GetInt(kGeneration, 0);
    for (bool first = true;; first = false) {
        ++generation;
        Prefs::SetInt(kGeneration, generation);
        Prefs::SetString(kPayload, PayloadOf(generation));
        Prefs::SetInt(kCheck, CheckOf(generation));
        if (!Prefs::Save()) return 2;
        if (first) {
            const char ready = 'r';
            if (::write(readyFd, &ready, 1) != 1) return 3;
            ::close(readyFd);
        }
    }
}

int Fail(const std::string& why, int round) {
    std::fprintf(stderr, "prefs_writer: round %d: %s\n", round, why.c_str());
    return 1;
}

int Race(const std::string& key, int count) {
    std::string error;
    Log::SetSink([&error](const LogEntry& entry) {
        if (entry.level == LogLevel::Error && error.empty()) error = entry.message;
    });
    for (int round = 0; round < count; ++round) {
        // The other writer's saves replace this one's now and then (each saves what it loaded): only
        // whole files are checked, not whose change won.
        Prefs::ResetCache();
        Prefs::SetInt(key, round);
        if (!Prefs::Save()) return Fail("the save failed: " + error, round);
        if (!error.empty()) return Fail(error, round);
        std::ifstream in(Prefs::FilePath(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.empty()) return Fail("the file read empty", round);
        const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        if (!root.is_object()) return Fail("the file read is not a whole store", round);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 4 && mode == "loop") {
        Application::SetPersistentDataPath(argv[2]);
        return Loop(std::atoi(argv[3]));
    }
    if (argc == 5 && mode == "race") {
        Application::SetPersistentDataPath(argv[2]);
        return Race(argv[3], std::atoi(argv[4]));
    }
    std::fprintf(stderr, "usage: prefs_writer loop <data-dir> <ready-fd> | race <data-dir> <key> <count>\n");
    return 64;
}
