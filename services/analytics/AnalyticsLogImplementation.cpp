/*
 * Turns each analytics call into one JSON object and appends it to a file as a line. Initialize
 * opens the file and settles the availability, which gates every logging call: what arrives before
 * that, or after a failed opening, is dropped and not queued. The helpers build the text, Now
 * supplies the time, and Write is the single place that touches the stream once it is open.
 */
#include "services/analytics/AnalyticsLogImplementation.h"

#include "economy/timers/ITimerManager.h"

#include "core/services/Services.h"

#include "base/runtime/DateTime.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>
#include <type_traits>
#include <variant>

namespace quarnis {

ENGINE_REGISTER_TYPE(AnalyticsLogImplementation, "Quarnis.AnalyticsLogImplementation", "Quarnis",
                     AAnalyticsImplementation);

namespace {

using Json = nlohmann::ordered_json;

// The keys come out in the order they are assigned, because ordered_json keeps insertion order;
// reordering the assignments changes the written format.
Json ParameterJson(const std::string& name, const AnalyticsParameter::ValueType& value) {
    Json entry;
    entry["name"] = name;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int32_t>) {
                entry["type"] = "int";
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                entry["type"] = "long";
            } else if constexpr (std::is_same_v<V, double>) {
                entry["type"] = "double";
            } else {
                // The branch for whatever is left: a further alternative added to ValueType would
                // be labelled text unless it gets a branch of its own.
                entry["type"] = "text";
            }
            // The value keeps its JSON type, so the integer 3 is written as 3 and the text 3 as
            // "3". A double that is not finite is dumped as null.
            entry["value"] = v;
        },
        value);
    return entry;
}

Json Line(const std::string& time, const char* kind, const std::string& name) {
    Json line;
    line["time"] = time;
    line["kind"] = kind;
    line["name"] = name;
    return line;
}

// An indent of -1 puts the whole object on one line, and dump escapes line breaks inside strings,
// so one call cannot spread over two lines.
std::string EventLine(const std::string& time, const std::string& name, Json parameters) {
    Json line = Line(time, "event", name);
    line["parameters"] = std::move(parameters);
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The argument becomes the variant alternative of its own type, which picks the label: an int32 3
// is logged as "int", an int64 3 as "long".
std::string OneParameterLine(const std::string& time, const std::string& name, const std::string& parameterName,
                             AnalyticsParameter::ValueType value) {
    Json parameters = Json::array();
    parameters.push_back(ParameterJson(parameterName, value));
    return EventLine(time, name, std::move(parameters));
}

} // namespace

engine::Routine AnalyticsLogImplementation::Initialize() {
    engine::Routine base = AAnalyticsImplementation::Initialize();
    co_await std::move(base);
    // A second run finds the state settled and ends here, so the file is not opened twice and the
    // signal is not repeated.
    if (_availability != AvailabilityState::Uninitialized) co_return;
    const std::filesystem::path folder(engine::Application::PersistentDataPath());
    _path = (folder / kFileName).string();
    std::error_code error;
    // The error_code form reports a failure without throwing; a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, error);
    // Appending keeps the lines of earlier runs, and binary mode keeps the line end a single '\n'
    // on every platform.
    if (!error) _out.open(_path, std::ios::binary | std::ios::app);
    if (error || !_out.is_open()) {
        engine::Log::Error("[AnalyticsLog] cannot write '" + _path + "'" + (error ? ": " + error.message() : "") +
                               "; no analytics are written to it",
                           this);
        SetAvailability(AvailabilityState::Failed);
        co_return;
    }
    SetAvailability(AvailabilityState::Initialized);
}

void AnalyticsLogImplementation::SetAvailability(AvailabilityState state) {
    // Stored before the dispatch, so a listener that logs from the signal already finds the new
    // state.
    _availability = state;
    AvailabilityStateChangeSignal().Dispatch(state);
}

std::string AnalyticsLogImplementation::Now() const {
    // Without a timer service the system clock is used, so logging does not depend on that service
    // being there.
    ITimerManager* timers = Service<ITimerManager>();
    const base::runtime::DateTime now = timers ? timers->GetCurrentLocalDateTime() : base::runtime::DateTime::Now();
    return now.ToString("s");
}

void AnalyticsLogImplementation::Write(const std::string& line) {
    // A failed stream stays failed, so later calls return here and the error below is logged once.
    // The availability remains Initialized even then.
    if (_availability != AvailabilityState::Initialized || !_out.good()) return;
    _out << line << '\n';
    // Flushing after each line hands it to the system at once and lets a failure show in the check
    // below, not at some later line.
    _out.flush();
    if (!_out.good())
        engine::Log::Error("[AnalyticsLog] writing '" + _path + "' failed; nothing more is written to it", this);
}

void AnalyticsLogImplementation::LogEvent(const std::string& eventName) {
    // Write checks the state too; testing it here first saves building a line that would be
    // dropped.
    if (_availability == AvailabilityState::Initialized) Write(EventLine(Now(), eventName, Json::array()));
}
void AnalyticsLogImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                          std::int32_t parameterValue) {
    if (_availability == AvailabilityState::Initialized)
        Write(OneParameterLine(Now(), eventName, parameterName, parameterValue));
}
void AnalyticsLogImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                          std::int64_t parameterValue) {
    if (_availability == AvailabilityState::Initialized)
        Write(OneParameterLine(Now(), eventName, parameterName, parameterValue));
}
void AnalyticsLogImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                          double parameterValue) {
    if (_availability == AvailabilityState::Initialized)
        Write(OneParameterLine(Now(), eventName, parameterName, parameterValue));
}
void AnalyticsLogImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                          const std::string& parameterValue) {
    if (_availability == AvailabilityState::Initialized)
        Write(OneParameterLine(Now(), eventName, parameterName, parameterValue));
}

void AnalyticsLogImplementation::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (_availability != AvailabilityState::Initialized) return;
    Json list = Json::array();
    // A list of a, an absent entry and b gives two objects, in that order; an empty list still
    // writes "parameters" as an empty array.
    for (const std::optional<AnalyticsParameter>& parameter : parameters)
        if (parameter) list.push_back(ParameterJson(parameter->ParameterName, parameter->Value));
    Write(EventLine(Now(), eventName, std::move(list)));
}

void AnalyticsLogImplementation::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (_availability != AvailabilityState::Initialized) return;
    // Only events carry "parameters"; this line and the screen line add one key of their own to
    // the common three.
    Json line = Line(Now(), "user property", propertyName);
    line["value"] = value;
    Write(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsLogImplementation::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    if (_availability != AvailabilityState::Initialized) return;
    Json line = Line(Now(), "screen", screenName);
    line["class"] = screenClass;
    Write(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace quarnis
