/*
 * Turns each logging call into one line of text, so a test can compare whole sequences of calls as
 * strings. The overrides build the text and pass it to one private writer, which puts the tag in
 * front and appends it to the vector that the log pointer names. Availability is a plain field;
 * the setter also dispatches the change signal.
 */
#pragma once
// An analytics provider for tests: its availability as the test sets it (announced when changed), an
// initialisation that takes as many frames as asked, and every call written as text into a log that
// several providers may share, each line led by the provider's tag.

#include "services/analytics/AAnalyticsImplementation.h"

#include "base/runtime/EnumReflection.h"
#include "engine/routines/Waits.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace quarnis {

// Test failures name the state.
inline void PrintTo(AvailabilityState state, std::ostream* out) { *out << base::runtime::EnumName(state); }

} // namespace quarnis

namespace quarnis::test {

class RecordingAnalytics : public AAnalyticsImplementation {
public:
    AvailabilityState state = AvailabilityState::Initialized;
    std::string tag = "A";
    // The address is taken before _ownLog is constructed, which is allowed because it is just
    // stored here. A vector set in its place must outlive the calls made on this provider.
    std::vector<std::string>* log = &_ownLog;
    int initializeFrames = 0;
    // Written when Initialize starts and ends.
    bool writeInitialize = false;

    const std::vector<std::string>& Log() const { return *log; }
    // The field changes before the dispatch, so a listener that asks Availability() already gets
    // the new state. An equal state is dispatched too.
    void SetState(AvailabilityState next) {
        state = next;
        AvailabilityStateChangeSignal().Dispatch(next);
    }

    AvailabilityState Availability() const override { return state; }
    void LogEvent(const std::string& eventName) override { Write("event " + eventName); }
    // The type in the text tells which overload ran: 5 gives "n=int:5" here and "n=long:5" from
    // the 64-bit one.
    void LogEvent(const std::string& eventName, const std::string& name, std::int32_t value) override {
        Write("event " + eventName + " " + name + "=int:" + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, std::int64_t value) override {
        Write("event " + eventName + " " + name + "=long:" + std::to_string(value));
    }
    // std::to_string writes six decimals, so 1.5 is logged as "double:1.500000".
    void LogEvent(const std::string& eventName, const std::string& name, double value) override {
        Write("event " + eventName + " " + name + "=double:" + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, const std::string& value) override {
        Write("event " + eventName + " " + name + "=text:" + value);
    }
    // An empty list gives "event x [ ]", and a null parameter is written as "none".
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        std::string line = "event " + eventName + " [";
        for (const auto& parameter : parameters) {
            line += " ";
            line += parameter ? parameter->ParameterName + "=" + ValueText(parameter->Value) : "none";
        }
        Write(line + " ]");
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Write("property " + name + "=" + value);
    }
    void SetCurrentScreen(const std::string& name, const std::string& screenClass) override {
        Write("screen " + name + "/" + screenClass);
    }
    using AAnalyticsImplementation::LogEvent;

    // With zero frames the loop awaits nothing. The end line is written when the last awaited
    // frame has resumed the routine.
    engine::Routine Initialize() override {
        if (writeInitialize) Write("initialize started");
        for (int frame = 0; frame < initializeFrames; ++frame) {
            engine::NextFrame next;
            co_await next;
        }
        if (writeInitialize) Write("initialize ended");
    }

    // The last branch takes whatever alternative is left and labels it "long".
    static std::string ValueText(const AnalyticsParameter::ValueType& value) {
        return std::visit(
            [](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    return "text:" + v;
                } else if constexpr (std::is_same_v<V, double>) {
                    return "double:" + std::to_string(v);
                } else if constexpr (std::is_same_v<V, std::int32_t>) {
                    return "int:" + std::to_string(v);
                } else {
                    return "long:" + std::to_string(v);
                }
            },
            value);
    }

private:
    void Write(const std::string& line) { log->push_back(tag + ": " + line); }
    std::vector<std::string> _ownLog;
};

} // namespace quarnis::test
