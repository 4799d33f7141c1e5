#pragma once
// The engine's message log. Every message goes to the installed sink (standard error by default);
// tests install a capturing sink to read exact texts.
//
// Any thread may log; the sink is called by one thread at a time, and once SetSink returns no thread
// is still inside the previous sink. A sink may log and may replace the sink: a message it logs is
// delivered after the current one, to the sink installed by then. A sink that keeps logging about
// what it logged has its messages beyond the hundredth of one chain written to standard error instead.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Log, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Log;
    std::string message;
    const Object* context = nullptr;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Message(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(const std::exception& e, const Object* context = nullptr);
    // For a caught `...` or an exception_ptr: logs its message when it is a std::exception.
    static void Exception(std::exception_ptr e, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Replaces the sink; an empty sink restores the default one. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

// Captures every entry while alive, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // How many entries hold exactly this message.
    std::size_t Count(std::string_view message) const;
    // Whether some entry's message contains this text.
    bool Contains(std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    Log::Sink _previous;
};

} // namespace engine
