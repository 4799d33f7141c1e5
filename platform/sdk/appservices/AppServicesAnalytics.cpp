#include "platform/sdk/appservices/AppServicesAnalytics.h"

#include "engine/core/Statics.h"

#include <charconv>
#include <mutex>
#include <type_traits>
#include <utility>

namespace platform::sdk::appservices {
namespace {

struct State {
    std::mutex mutex;
    std::vector<AppServicesAnalytics::Call> calls;
};

State& S() {
    static auto* state = new State();
    return *state;
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.appservices.analytics", [] {
        const std::lock_guard lock(S().mutex);
        S().calls.clear();
    });
    return true;
}();

void Record(AppServicesAnalytics::Call call) {
    const std::lock_guard lock(S().mutex);
    S().calls.push_back(std::move(call));
}

AppServicesAnalytics::Call EventCall(const std::string& name, std::vector<AppServicesAnalytics::Parameter> parameters) {
    AppServicesAnalytics::Call call;
    call.name = name;
    call.parameters = std::move(parameters);
    return call;
}

std::string ValueText(const AppServicesAnalytics::Parameter::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return "text=\"" + v + "\"";
            } else if constexpr (std::is_same_v<V, double>) {
                // The shortest text that reads back as the same double.
                char text[32];
                const auto end = std::to_chars(text, text + sizeof text, v).ptr;
                return "double=" + std::string(text, end);
            } else if constexpr (std::is_same_v<V, std::int32_t>) {
                return "int=" + std::to_string(v);
            } else {
                return "long=" + std::to_string(v);
            }
        },
        value);
}

} // namespace

AppServicesAnalytics::Parameter::Parameter(std::string parameterName, std::int64_t v)
    : name(std::move(parameterName)), value(v) {}
AppServicesAnalytics::Parameter::Parameter(std::string parameterName, double v)
    : name(std::move(parameterName)), value(v) {}
AppServicesAnalytics::Parameter::Parameter(std::string parameterName, std::string v)
    : name(std::move(parameterName)), value(std::move(v)) {}

std::string AppServicesAnalytics::Call::ToString() const {
    if (kind == Kind::UserProperty) return "property " + name + "=\"" + value + "\"";
    std::string text = "event " + name + "(";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += parameters[i].name + ":" + ValueText(parameters[i].value);
    }
    return text + ")";
}

void AppServicesAnalytics::LogEvent(const std::string& name) { Record(EventCall(name, {})); }

void AppServicesAnalytics::LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) {
    Parameter parameter(parameterName, std::int64_t{0});
    parameter.value = value;
    Record(EventCall(name, {std::move(parameter)}));
}

void AppServicesAnalytics::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
    Record(EventCall(name, {Parameter(parameterName, value)}));
}

void AppServicesAnalytics::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    Record(EventCall(name, {Parameter(parameterName, value)}));
}

void AppServicesAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                    const std::string& value) {
    Record(EventCall(name, {Parameter(parameterName, value)}));
}

void AppServicesAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Record(EventCall(name, parameters));
}

void AppServicesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Call call;
    call.kind = Kind::UserProperty;
    call.name = name;
    call.value = value;
    Record(std::move(call));
}

std::vector<AppServicesAnalytics::Call> AppServicesAnalytics::Calls() {
    const std::lock_guard lock(S().mutex);
    return S().calls;
}

std::vector<std::string> AppServicesAnalytics::CallTexts() {
    std::vector<std::string> texts;
    for (const Call& call : Calls()) texts.push_back(call.ToString());
    return texts;
}

} // namespace platform::sdk::appservices
