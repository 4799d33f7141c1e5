#include "engine/core/Log.h"

#include <cstdio>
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

// Messages can come from worker threads (storages saving in the background).
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context};
    std::lock_guard lock(SinkMutex());
    CurrentSink()(entry);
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
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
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
