#pragma once
// The stand-in for the app-services SDK's analytics: events without parameters, with one integer,
// 64-bit, floating or text parameter, or with an array of typed parameters, and user properties. It
// records every call in order with the types it was given, so tests can read exactly what was sent.
// Whether the SDK may be used is the answer of the app-services dependency check (AppServices).
// Any thread may call it; a world reset empties the record.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk::appservices {

class AppServicesAnalytics {
public:
    // The standard screen-view event and its parameters.
    static constexpr const char* kEventScreenView = "screen_shown";
    static constexpr const char* kParameterScreenName = "screen_name";
    static constexpr const char* kParameterScreenClass = "screen_class";
    // The standard ad-impression event and its parameters.
    static constexpr const char* kEventAdImpression = "ad_shown";
    static constexpr const char* kParameterAdPlatform = "ad_platform";
    static constexpr const char* kParameterAdSource = "ad_network";
    static constexpr const char* kParameterAdUnitName = "ad_unit";
    static constexpr const char* kParameterAdFormat = "ad_format";
    static constexpr const char* kParameterCurrency = "currency";
    static constexpr const char* kParameterValue = "revenue";

    // A parameter of the array form holds a 64-bit integer, a double or a text; a 32-bit value must be
    // widened by the caller (an int would match two constructors).
    struct Parameter {
        using Value = std::variant<std::int32_t, std::int64_t, double, std::string>;

        Parameter(std::string parameterName, std::int64_t value);
        Parameter(std::string parameterName, double value);
        Parameter(std::string parameterName, std::string value);

        bool operator==(const Parameter&) const = default;

        std::string name;
        // A 32-bit integer only from the one-integer event form.
        Value value;
    };

    enum class Kind { Event, UserProperty };

    struct Call {
        Kind kind = Kind::Event;
        std::string name;
        std::vector<Parameter> parameters;
        // The user property's value.
        std::string value;

        bool operator==(const Call&) const = default;
        // `event name(p:int=1, q:long=2, r:double=0.5, s:text="x")` or `property name="value"`; a double
        // in its shortest exact text.
        std::string ToString() const;
    };

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value);
    static void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
    static void LogEvent(const std::string& name, const std::string& parameterName, double value);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);

    // ---- Reading (tests) ----
    static std::vector<Call> Calls();
    // Calls() as ToString texts.
    static std::vector<std::string> CallTexts();
};

} // namespace platform::sdk::appservices
