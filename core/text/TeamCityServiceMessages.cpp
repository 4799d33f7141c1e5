/*
 * Builds service messages as text and prints each to standard output. The public methods assemble
 * a message from fixed markup and caller text, pass that text through ReformatText where it sits
 * inside quotes, and hand the result to WriteLine, the single point of output. No state is kept
 * between calls, so pairing each begin with its end, under the same text, is up to the caller.
 */
#include "core/text/TeamCityServiceMessages.h"

#include <iostream>

namespace quarnis {
namespace {

const char* StatusName(ServiceMessageLogType type) {
    switch (type) {
    case ServiceMessageLogType::Normal: return "NORMAL";
    case ServiceMessageLogType::Warning: return "WARNING";
    case ServiceMessageLogType::Failure: return "FAILURE";
    }
    // Reached only by a value cast from outside the enumeration, which is then reported as a
    // normal message.
    return "NORMAL";
}

const char* ParameterPrefix(ParameterType type) {
    switch (type) {
    case ParameterType::ConfigurationParameter: return "";
    case ParameterType::EnvironmentVariable: return "env.";
    case ParameterType::SystemProperty: return "system.";
    }
    // A value outside the enumeration gets no prefix, like a configuration parameter.
    return "";
}

} // namespace

// One pass is the same as the four replacements in a row with bars first: an inserted bar is never
// seen again.
std::string TeamCityServiceMessages::ReformatText(std::string_view text) {
    std::string result;
    // Only a lower bound: each escaped character adds one more, and the string then grows by
    // itself.
    result.reserve(text.size());
    for (char c : text) {
        // The bar goes before the character it escapes, so it's [ok] becomes it|'s |[ok|].
        // Unescaped, a quote in the text would end the attribute early.
        if (c == '|' || c == '\'' || c == '[' || c == ']') result.push_back('|');
        result.push_back(c);
    }
    return result;
}

void TeamCityServiceMessages::WriteLine(const std::string& line) {
    // Flushed at once: the build agent reads the output while the tool runs.
    std::cout << line << std::endl;
}

void TeamCityServiceMessages::MessageLog(std::string_view text, ServiceMessageLogType messageType) {
    WriteLine("##teamcity[message text='" + ReformatText(text) + "' status='" + StatusName(messageType) + "']");
}

// ERROR is written directly because ServiceMessageLogType has no such value. With the default
// stack trace, errorDetails is still written, as an empty attribute.
void TeamCityServiceMessages::MessageException(const std::exception& exception, std::string_view stackTrace) {
    WriteLine("##teamcity[message text='" + ReformatText(exception.what()) + "' errorDetails='" +
              ReformatText(stackTrace) + "' status='ERROR']");
}

void TeamCityServiceMessages::MessageProgressSingle(std::string_view message) {
    WriteLine("##teamcity[progressMessage '" + ReformatText(message) + "']");
}

void TeamCityServiceMessages::BeginMessageProgress(std::string_view message) {
    WriteLine("##teamcity[progressStart '" + ReformatText(message) + "']");
}

void TeamCityServiceMessages::EndMessageProgress(std::string_view message) {
    WriteLine("##teamcity[progressFinish '" + ReformatText(message) + "']");
}

void TeamCityServiceMessages::BeginMessageBlock(std::string_view name, std::optional<std::string_view> description) {
    std::string line = "##teamcity[blockOpened name='" + ReformatText(name) + "'";
    if (description) line += " description='" + ReformatText(*description) + "'";
    WriteLine(line + "]");
}

void TeamCityServiceMessages::EndMessageBlock(std::string_view name) {
    WriteLine("##teamcity[blockClosed name='" + ReformatText(name) + "']");
}

void TeamCityServiceMessages::MessageBuildStop(std::string_view comment, bool reAddToQueue) {
    WriteLine("##teamcity[buildStop comment='" + ReformatText(comment) + "' readdToQueue='" +
              (reAddToQueue ? "true" : "false") + "']");
}

void TeamCityServiceMessages::MessageBuildProblem(std::string_view description,
                                                  std::optional<std::string_view> identity) {
    std::string line = "##teamcity[buildProblem description='" + ReformatText(description) + "'";
    if (identity) line.append(" identity='").append(*identity).append("'");
    WriteLine(line + "]");
}

void TeamCityServiceMessages::MessageSetParameter(std::string_view name, std::string_view value,
                                                  ParameterType parameterType) {
    // The prefix becomes part of the name: PATH as an environment variable is sent as env.PATH.
    // The std::string wrapper is needed because a literal and a char pointer cannot be joined with
    // +.
    WriteLine("##teamcity[setParameter name='" + std::string(ParameterPrefix(parameterType)) + ReformatText(name) +
              "' value='" + ReformatText(value) + "']");
}

} // namespace quarnis
