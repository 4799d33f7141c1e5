#include "engine/core/Log.h"

#include <cstddef>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Log: return "log";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "log";
}

void DefaultSink(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(entry.level), entry.message.c_str());
}

// Messages can come from worker threads (storages saving in the background). Recursive, so that a
// sink may replace the sink; each call holds its own share of the sink it runs, so replacing it
// frees nothing that runs.
struct Shared {
    std::recursive_mutex mutex;
    std::shared_ptr<const Log::Sink> sink = std::make_shared<const Log::Sink>(DefaultSink);
};

Shared& State() {
    static Shared* state = new Shared(); // never destroyed: threads may log while the process exits
    return *state;
}

// What a sink logs while it runs on this thread waits here for its turn.
struct Delivery {
    bool running = false;
    std::deque<LogEntry> nested;
};
thread_local Delivery t_delivery;

constexpr std::size_t kMostNested = 100;

void Deliver(const LogEntry& entry, std::size_t position) {
    if (position > kMostNested) {
        DefaultSink(entry);
        return;
    }
    const std::shared_ptr<const Log::Sink> sink = State().sink;
    (*sink)(entry);
}

} // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    Delivery& delivery = t_delivery;
    if (delivery.running) {
        delivery.nested.push_back(LogEntry{level, std::string(message), context});
        return;
    }
    const LogEntry entry{level, std::string(message), context};
    std::lock_guard lock(State().mutex);
    delivery.running = true;
    // A sink that throws ends the chain: what it logged is still written, to standard error.
    struct Finish {
        Delivery& delivery;
        ~Finish() {
            for (const LogEntry& left : delivery.nested) DefaultSink(left);
            delivery.nested.clear();
            delivery.running = false;
        }
    } finish{delivery};
    Deliver(entry, 0);
    for (std::size_t position = 1; !delivery.nested.empty(); ++position) {
        const LogEntry next = std::move(delivery.nested.front());
        delivery.nested.pop_front();
        Deliver(next, position);
    }
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Message(std::string_view message, const Object* context) { Write(LogLevel::Log, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }
void Log::Exception(const std::exception& e, const Object* context) { Write(LogLevel::Exception, e.what(), context); }

void Log::Exception(std::exception_ptr e, const Object* context) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex, context);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception", context);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    auto next = std::make_shared<const Sink>(sink ? std::move(sink) : Sink(DefaultSink));
    std::lock_guard lock(State().mutex);
    Sink previous = *State().sink;
    State().sink = std::move(next);
    return previous;
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](const LogEntry& e) { _entries.push_back(e); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

std::size_t LogCapture::Count(std::string_view message) const {
    std::size_t n = 0;
    for (const auto& e : _entries)
        if (e.message == message) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : _entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

} // namespace engine
