#pragma once
// One remote value: its text and, when the text is a JSON object (or the value was selected out of
// one), its JSON token, parsed on first use. Numbers read with every number style in the invariant
// culture; booleans by two patterns compiled once. Typed values are read through the shared save
// serializer, limited to the "$type" names of the types the caller allows.

#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class RemoteDataValue {
public:
    struct Token;

    // The deepest nesting that TokenValue reads, as for the saves.
    static constexpr std::size_t kMaxDepth = 64;

    // A value without text (HasValue false).
    RemoteDataValue() = default;
    explicit RemoteDataValue(std::string text);
    // Kept as the selected token; its text is made on first use.
    explicit RemoteDataValue(std::shared_ptr<const Token> token);

    // Empty for a value made without text.
    const std::string& StringValue() const;
    bool HasValue() const { return !StringValue().empty(); }

    // Throws std::invalid_argument ("ConfigValue '...' is not a boolean value") for other texts.
    bool BooleanValue() const;
    // Throw std::invalid_argument for a text that is not such a number.
    int IntValue() const;
    std::int64_t LongValue() const;
    float FloatValue() const;
    double DoubleValue() const;
    engine::Vector2 Vector2Value() const;

    // The parsed token, or none when the text is not a JSON object.
    const std::shared_ptr<const Token>& TokenValue() const;

    // A blank path gives the value itself. Otherwise "$." + path, dot-separated names each with
    // optional "[n]"; a malformed path or one that selects nothing gives false and a null value.
    bool TryGetChildValue(std::string_view path, RemoteDataValue& value, bool logErrors = true) const;
    bool TryGetChildValue(const std::vector<std::string>& keys, RemoteDataValue& value, bool logErrors = true) const;

    // The text read as T; false and T's default for anything that fails, a "$type" outside the
    // allowed types included (nothing of such a type is built).
    template <class T>
    bool TryGetTypedValue(T& value, const TypeAllowList& allowed = {}) const {
        if (RestrictedJson::TryDeserialize(StringValue(), value, allowed)) return true;
        value = T{};
        return false;
    }
    template <class T>
    T TypedValue(const TypeAllowList& allowed = {}) const {
        T value{};
        TryGetTypedValue(value, allowed);
        return value;
    }

private:
    std::string _text;
    bool _fromToken = false;
    mutable bool _textMade = false;
    mutable std::string _madeText;
    mutable bool _tokenParsed = false;
    mutable std::shared_ptr<const Token> _token;
};

} // namespace quarnis
