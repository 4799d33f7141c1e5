#pragma once
// Where a benchmark's frames allocate: while recording, each counted allocation's backtrace is kept
// (up to a fixed number, in storage made beforehand, so that recording allocates nothing); the report
// groups equal backtraces, names their functions with addr2line and prints the most frequent to
// standard error. A diagnosis aid for a run by hand, not a measurement: a backtrace costs microseconds.

#include "bench/support/AllocationCounter.h"

#include <elf.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

extern "C" char __executable_start; // NOLINT: the linker's symbol for the program's first byte

namespace bench {

class AllocationSites {
public:
    static constexpr int Depth = 12;
    using Stack = std::array<void*, Depth>;

    explicit AllocationSites(std::size_t capacity) {
        Storage().assign(capacity, Stack{});
        Count() = 0;
        // The first backtrace loads the unwinder, which allocates: not while recording.
        Stack warm{};
        backtrace(warm.data(), Depth);
    }
    ~AllocationSites() { Stop(); }
    AllocationSites(const AllocationSites&) = delete;
    AllocationSites& operator=(const AllocationSites&) = delete;

    // A recorder when QUARNIS_ALLOCATION_SITES is set in the environment, else none.
    static std::unique_ptr<AllocationSites> FromEnvironment(std::size_t capacity = 200000) {
        if (std::getenv("QUARNIS_ALLOCATION_SITES") == nullptr) return nullptr;
        return std::make_unique<AllocationSites>(capacity);
    }

    static void Start() { g_onAllocation.store(&Record, std::memory_order_relaxed); }
    static void Stop() { g_onAllocation.store(nullptr, std::memory_order_relaxed); }

    // The `top` most frequent backtraces, the allocator's own frames left out.
    void Report(std::size_t top) const {
        std::map<Stack, long long> counts;
        const std::size_t kept = std::min(Count(), Storage().size());
        for (std::size_t i = 0; i < kept; ++i) ++counts[Storage()[i]];
        std::vector<std::pair<long long, Stack>> sorted;
        for (const auto& [stack, count] : counts) sorted.emplace_back(count, stack);
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::fprintf(stderr, "allocations recorded: %zu (kept %zu), distinct backtraces: %zu\n", Count(), kept,
                     sorted.size());
        for (std::size_t i = 0; i < sorted.size() && i < top; ++i) {
            std::fprintf(stderr, "#%zu: %lld allocations\n", i + 1, sorted[i].first);
            Print(sorted[i].second);
        }
    }

private:
    static std::vector<Stack>& Storage() {
        static std::vector<Stack> storage;
        return storage;
    }
    static std::size_t& Count() {
        static std::size_t count = 0;
        return count;
    }
    static void Record(std::size_t) {
        const std::size_t at = Count()++;
        if (at >= Storage().size()) return;
        Stack& stack = Storage()[at];
        stack.fill(nullptr);
        backtrace(stack.data(), Depth);
    }
    // Skips the recorder only: in the optimised build operator new and the counting hook leave no frame
    // of their own, and skipping more dropped the allocating function (the caller was named instead).
    static void Print(const Stack& stack) {
        // One function and one place per address (no inline frames), so that `paste` pairs them.
        std::string command = "addr2line -f -C -e /proc/" + std::to_string(::getpid()) + "/exe";
        // addr2line takes file addresses: a position-independent program's are offsets from its start,
        // a fixed-address program's are the addresses themselves.
        const auto* header = reinterpret_cast<const Elf64_Ehdr*>(&__executable_start);
        const std::uintptr_t base =
            header->e_type == ET_DYN ? reinterpret_cast<std::uintptr_t>(&__executable_start) : 0;
        for (std::size_t i = 1; i < stack.size() && stack[i] != nullptr; ++i) {
            char offset[32];
            std::snprintf(offset, sizeof offset, " 0x%zx",
                          static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(stack[i]) - base - 1));
            command += offset;
        }
        command += " | paste - - | sed 's/^/    /'";
        std::fflush(stderr);
        if (FILE* out = popen(command.c_str(), "r")) {
            char line[1024];
            while (std::fgets(line, sizeof line, out) != nullptr) std::fputs(line, stderr);
            pclose(out);
        }
    }
};

} // namespace bench
