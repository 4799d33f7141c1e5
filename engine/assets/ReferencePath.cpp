/*
 * Converts between reference text and its parsed segments. Parse cuts at the first bare '#', then
 * at each bare '/', and hands every piece to SplitIndex, which takes off a trailing index and
 * unescapes the name. SegmentText does the reverse, so the set in IsSyntax must cover each
 * character the parser treats specially.
 */
#include "engine/assets/ReferencePath.h"

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

bool IsSyntax(char c) { return c == '/' || c == '[' || c == ']' || c == '#' || c == '\\'; }

// True when the character at i is escaped by an odd run of backslashes before it.
bool EscapedAt(std::string_view text, std::size_t i) {
    // Parity decides: in "a\\]" the two backslashes are one escaped backslash and the bracket is
    // bare, while in "a\]" the bracket is part of the name.
    std::size_t slashes = 0;
    while (i > slashes && text[i - slashes - 1] == '\\') ++slashes;
    return slashes % 2 == 1;
}

std::string Unescape(std::string_view part, std::string_view whole) {
    std::string name;
    name.reserve(part.size());
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '\\') {
            if (++i == part.size()) throw std::invalid_argument("bad escape in reference '" + std::string(whole) + "'");
        }
        name += part[i];
    }
    return name;
}

// "Name[3]" -> ("Name", 3); "Name" -> ("Name", 0); escaped characters belong to the name.
void SplitIndex(std::string_view part, std::string& name, std::size_t& index, std::string_view whole) {
    index = 0;
    if (!part.empty() && part.back() == ']' && !EscapedAt(part, part.size() - 1)) {
        // The scan stops with open one past the bare '[', so that 0 can mean none was found. For
        // "Gun[1]" it stops at 4, steps back to 3, and leaves the digits "1" and the name "Gun".
        std::size_t open = part.size() - 1;
        while (open > 0 && (part[open - 1] != '[' || EscapedAt(part, open - 1))) --open;
        if (open == 0) throw std::invalid_argument("bad reference '" + std::string(whole) + "'");
        --open;
        std::string_view digits = part.substr(open + 1, part.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The end check refuses trailing characters such as "1x"; an index too large for size_t
        // fails through ec.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            throw std::invalid_argument("bad index in reference '" + std::string(whole) + "'");
        part = part.substr(0, open);
    }
    if (part.empty()) throw std::invalid_argument("empty name in reference '" + std::string(whole) + "'");
    name = Unescape(part, whole);
}

} // namespace

ReferencePath ReferencePath::Parse(std::string_view text) {
    ReferencePath path;
    std::string_view objects = text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Skips the escaped character, so "\#" does not start the component part. A lone
            // backslash at the end just ends this loop; the next one reports it.
            ++i;
        } else if (text[i] == '#') {
            objects = text.substr(0, i);
            SplitIndex(text.substr(i + 1), path.componentType, path.componentIndex, text);
            break;
        }
    }
    std::size_t start = 0;
    // Runs one step past the end so that the last segment is closed like the others. Empty text,
    // "a//b" and a trailing '/' therefore reach SplitIndex with an empty part and throw.
    for (std::size_t i = 0; i <= objects.size(); ++i) {
        if (i < objects.size() && objects[i] == '\\') {
            if (++i == objects.size())
                throw std::invalid_argument("bad escape in reference '" + std::string(text) + "'");
            continue;
        }
        if (i < objects.size() && objects[i] != '/') continue;
        ReferencePath::Segment segment;
        SplitIndex(objects.substr(start, i - start), segment.name, segment.index, text);
        path.objects.push_back(std::move(segment));
        start = i + 1;
    }
    return path;
}

std::string ReferencePath::SegmentText(std::string_view name, std::size_t index) {
    std::string text;
    text.reserve(name.size());
    for (char c : name) {
        if (IsSyntax(c)) text += '\\';
        text += c;
    }
    // Index 0 is left out because SplitIndex reads a missing index as 0. The brackets added here
    // stay bare, unlike those of the name: "Canvas [UI]" with index 2 becomes "Canvas \[UI\][2]".
    if (index > 0) {
        text += '[';
        text += std::to_string(index);
        text += ']';
    }
    return text;
}

std::string ReferencePath::ObjectText() const {
    std::string text;
    for (const auto& s : objects) {
        if (!text.empty()) text += '/';
        text += SegmentText(s.name, s.index);
    }
    return text;
}

} // namespace engine
