#pragma once
// Service messages for the build server, one line each on standard output, for build tooling only.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

enum class ServiceMessageLogType { Normal = 0, Warning = 1, Failure = 2 };

// Selects the prefix of a parameter name: none, "env." or "system.".
enum class ParameterType { ConfigurationParameter = 0, EnvironmentVariable = 1, SystemProperty = 2 };

class TeamCityServiceMessages {
public:
    static void MessageLog(std::string_view text, ServiceMessageLogType messageType);
    // C++ exceptions carry no stack trace; callers that have one pass it.
    static void MessageException(const std::exception& exception, std::string_view stackTrace = {});
    static void MessageProgressSingle(std::string_view message);
    static void BeginMessageProgress(std::string_view message);
    static void EndMessageProgress(std::string_view message);
    // An empty description is still written; only a missing one is left out.
    static void BeginMessageBlock(std::string_view name, std::optional<std::string_view> description = std::nullopt);
    static void EndMessageBlock(std::string_view name);
    static void MessageBuildStop(std::string_view comment, bool reAddToQueue);
    // The identity is written verbatim.
    static void MessageBuildProblem(std::string_view description,
                                    std::optional<std::string_view> identity = std::nullopt);
    static void MessageSetParameter(std::string_view name, std::string_view value, ParameterType parameterType);

private:
    static std::string ReformatText(std::string_view text);
    static void WriteLine(const std::string& line);
};

} // namespace quarnis
