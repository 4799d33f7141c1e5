/*
 * Reads one remote value as text, boolean, number, vector or JSON child, converting on demand. A
 * value starts either from text or from a parsed token; StringValue and TokenValue derive the
 * missing form on first use and cache it, and the other readers build on these two. Scalar readers
 * throw std::invalid_argument on text that does not fit, while child look-ups report failure by
 * returning false.
 */
#include "persistence/remote/RemoteDataValue.h"

#include "base/json/JsonDepth.h"
#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <stdexcept>

namespace quarnis {

// Wraps the JSON type so that it is named only in this source file.
struct RemoteDataValue::Token {
    nlohmann::json json;
};

namespace {

using base::runtime::CultureInfo;
using base::runtime::NumberStyles;

const std::regex& TruePattern() {
    static const std::regex pattern("^(1|true|t|yes|y|on)$", std::regex::icase | std::regex::optimize);
    return pattern;
}
const std::regex& FalsePattern() {
    // The last alternative is empty, so a value without text reads as false instead of throwing.
    static const std::regex pattern("^(0|false|f|no|n|off|)$", std::regex::icase | std::regex::optimize);
    return pattern;
}

// A string loses its quotes, null becomes empty text and anything else is its JSON: 12 gives "12".
std::string TextOf(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null()) return {};
    return json.dump();
}

[[noreturn]] void ThrowNotANumber(const std::string& text, const char* kind) {
    throw std::invalid_argument("ConfigValue '" + text + "' is not " + kind);
}

// One step of a path: a member name, then any number of indices.
struct Step {
    std::string name;
    std::vector<std::size_t> indices;
};

// Splits "a.b[2][0].c" into a, then b with indices 2 and 0, then c. Every step needs a name, so
// "", "a..b", "a." and "[0]" are rejected. On failure the output may already hold the earlier
// steps.
bool ParsePath(std::string_view path, std::vector<Step>& steps) {
    std::size_t i = 0;
    while (true) {
        Step step;
        while (i < path.size() && path[i] != '.' && path[i] != '[' && path[i] != ']') step.name.push_back(path[i++]);
        if (step.name.empty()) return false;
        while (i < path.size() && path[i] == '[') {
            ++i;
            std::size_t index = 0;
            bool digits = false;
            while (i < path.size() && path[i] >= '0' && path[i] <= '9') {
                // Tested before each digit is added, so the largest index is 100000000 * 10 + 9 =
                // 1000000009, which still fits a 32-bit size.
                if (index > 100000000) return false;
                index = index * 10 + static_cast<std::size_t>(path[i++] - '0');
                digits = true;
            }
            if (!digits || i >= path.size() || path[i] != ']') return false;
            ++i;
            step.indices.push_back(index);
        }
        steps.push_back(std::move(step));
        if (i == path.size()) return true;
        // After a name and its indices only a dot may follow, so "a]" and "a[1]b" fail.
        if (path[i] != '.') return false;
        ++i;
    }
}

// Returns a pointer into the root, valid only while the root lives; null when a member is absent,
// an index is out of range or a step meets the wrong kind of value.
const nlohmann::json* Select(const nlohmann::json& root, const std::vector<Step>& steps) {
    const nlohmann::json* at = &root;
    for (const Step& step : steps) {
        if (!at->is_object()) return nullptr;
        const auto member = at->find(step.name);
        if (member == at->end()) return nullptr;
        at = &*member;
        for (std::size_t index : step.indices) {
            if (!at->is_array() || index >= at->size()) return nullptr;
            at = &(*at)[index];
        }
    }
    return at;
}

} // namespace

RemoteDataValue::RemoteDataValue(std::string text) : _text(std::move(text)) {}

RemoteDataValue::RemoteDataValue(std::shared_ptr<const Token> token) : _fromToken(true) {
    _token = std::move(token);
    // Marks the token as ready, so TokenValue does not try to parse the empty text.
    _tokenParsed = true;
}

const std::string& RemoteDataValue::StringValue() const {
    // Text values return their text unchanged; only token values are rendered, once.
    if (!_fromToken) return _text;
    if (!_textMade) {
        _madeText = _token ? TextOf(_token->json) : std::string();
        _textMade = true;
    }
    return _madeText;
}

const std::shared_ptr<const RemoteDataValue::Token>& RemoteDataValue::TokenValue() const {
    if (!_tokenParsed) {
        // Set before any work, so text that fails is neither parsed nor logged again by this
        // value.
        _tokenParsed = true;
        // A child is handed out as a copy, and copies and texts of JSON recurse: deeper text is no object.
        const std::size_t depth = base::json::JsonNestingDepth(_text);
        if (depth > kMaxDepth) {
            engine::Log::Error("[RemoteDataValue] A value nests " + std::to_string(depth) +
                               " levels deep, more than the " + std::to_string(kMaxDepth) +
                               " allowed; it is read as no object");
            return _token;
        }
        nlohmann::json parsed = nlohmann::json::parse(_text, nullptr, false);
        // From text only an object yields a token; malformed JSON, arrays and scalars leave it
        // null. A child made from a token can hold any kind.
        if (parsed.is_object()) _token = std::make_shared<const Token>(Token{std::move(parsed)});
    }
    return _token;
}

bool RemoteDataValue::BooleanValue() const {
    const std::string& text = StringValue();
    // The whole text must match, ignoring case: "YES" is true, while "2" or " true" matches
    // neither pattern and throws.
    if (std::regex_match(text, TruePattern())) return true;
    if (std::regex_match(text, FalsePattern())) return false;
    throw std::invalid_argument("ConfigValue '" + text + "' is not a boolean value");
}

int RemoteDataValue::IntValue() const {
    std::int32_t value = 0;
    // Parsed with the invariant culture, so the device's language does not change how a number is
    // read.
    if (!base::runtime::TryParseInt32(StringValue(), value, CultureInfo::Invariant(), NumberStyles::Any))
        ThrowNotANumber(StringValue(), "an int value");
    return value;
}

std::int64_t RemoteDataValue::LongValue() const {
    std::int64_t value = 0;
    if (!base::runtime::TryParseInt64(StringValue(), value, CultureInfo::Invariant(), NumberStyles::Any))
        ThrowNotANumber(StringValue(), "a long value");
    return value;
}

double RemoteDataValue::DoubleValue() const {
    double value = 0;
    if (!base::runtime::TryParseDouble(StringValue(), value, CultureInfo::Invariant(), NumberStyles::Any))
        ThrowNotANumber(StringValue(), "a double value");
    return value;
}

// Goes through double, so it throws on the same texts as DoubleValue.
float RemoteDataValue::FloatValue() const { return static_cast<float>(DoubleValue()); }

engine::Vector2 RemoteDataValue::Vector2Value() const {
    const auto& token = TokenValue();
    // Fewer than two members, or no token, gives zero. Text "[1,2]" has no token and gives zero
    // too, whereas the child "pos" of {"pos":[1,2]} gives (1, 2).
    if (!token || !token->json.is_structured() || token->json.size() < 2) return engine::Vector2::Zero();
    auto component = [](const nlohmann::json& child) {
        // A member that is not a number is read through its text, so "1.5" works and "abc" throws.
        return child.is_number() ? child.get<float>() : RemoteDataValue(TextOf(child)).FloatValue();
    };
    const nlohmann::json& json = token->json;
    if (json.is_array()) return {component(json[0]), component(json[1])};
    // Object members are iterated in sorted key order, not in written order: {"y":2,"x":1} gives
    // (1, 2).
    auto it = json.begin();
    const float x = component(*it++);
    return {x, component(*it)};
}

bool RemoteDataValue::TryGetChildValue(std::string_view path, RemoteDataValue& value, bool logErrors) const {
    const auto isBlank = [](std::string_view text) {
        return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
    };
    // A blank path means the value itself and succeeds even when there is no text.
    if (isBlank(path)) {
        value = *this;
        return true;
    }
    value = RemoteDataValue();
    const auto& token = TokenValue();
    if (!token) return false;
    std::vector<Step> steps;
    // Parsed before selecting, so a malformed path is logged differently from one that finds
    // nothing.
    if (!ParsePath(path, steps)) {
        if (logErrors) engine::Log::Error("[RemoteDataValue] Bad key path '$." + std::string(path) + "'");
        return false;
    }
    const nlohmann::json* child = Select(token->json, steps);
    if (!child) {
        if (logErrors) engine::Log::Error("[RemoteDataValue] Path '$." + std::string(path) + "' selects nothing");
        return false;
    }
    // Copies the selected subtree, so the child does not depend on this value's lifetime.
    value = RemoteDataValue(std::make_shared<const Token>(Token{*child}));
    return true;
}

// Joins the keys with dots: {"a", "b[1]"} becomes "a.b[1]". A key that contains a dot therefore
// counts as several steps, and an empty list returns the value itself.
bool RemoteDataValue::TryGetChildValue(const std::vector<std::string>& keys, RemoteDataValue& value,
                                       bool logErrors) const {
    std::string path;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) path.push_back('.');
        path += keys[i];
    }
    return TryGetChildValue(path, value, logErrors);
}

} // namespace quarnis
