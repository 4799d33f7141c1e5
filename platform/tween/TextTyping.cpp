/*
 * Composes the text a typing tween shows at a given progress. Write makes one pass over the end
 * text for the typed characters and the tags, then fills up with either scramble characters or
 * what is left of the start text. Both passes move by whole UTF-8 characters through Step. The
 * output depends only on the slot and the progress, so repeating a progress repeats the text.
 */
#include "platform/tween/TextTyping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace platform::tween::detail {
namespace {

// The byte length of the UTF-8 character that starts with `lead` (1 for a stray byte).
std::size_t CharLength(unsigned char lead) {
    if ((lead & 0xE0u) == 0xC0u) return 2;
    if ((lead & 0xF0u) == 0xE0u) return 3;
    if ((lead & 0xF8u) == 0xF0u) return 4;
    return 1;
}

// The length of a tag starting at `at`, or 0 when no tag starts there.
std::size_t TagLength(std::string_view text, std::size_t at) {
    if (text[at] != '<') return 0;
    // A '<' that is never closed is no tag and counts as a visible character.
    const std::size_t close = text.find('>', at + 1);
    return close == std::string_view::npos ? 0 : close - at + 1;
}

std::size_t Step(std::string_view text, std::size_t at) {
    // Capped at the bytes left, so a character cut off at the end of the text is not read past it.
    return std::min(text.size() - at, CharLength(static_cast<unsigned char>(text[at])));
}

std::size_t VisibleCount(std::string_view text, bool richText) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t tag = richText ? TagLength(text, i) : 0;
        if (tag > 0) {
            i += tag;
            continue;
        }
        i += Step(text, i);
        ++count;
    }
    return count;
}

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

// The result for Custom can view the caller's own characters, so it is valid only as long as they
// are.
std::string_view TextTyping::ScrambleSet(ScrambleMode mode, std::string_view custom) {
    switch (mode) {
    case ScrambleMode::None: return {};
    case ScrambleMode::All: return kAll;
    case ScrambleMode::Uppercase: return kUppercase;
    case ScrambleMode::Lowercase: return kLowercase;
    case ScrambleMode::Numerals: return kNumerals;
    case ScrambleMode::Custom: return custom.empty() ? kAll : custom;
    }
    // Reached only by a value outside the named modes, such as one cast from an integer.
    throw std::out_of_range("Unknown text scramble mode");
}

void TextTyping::Write(const TextSlot& slot, float progress, std::string& out) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const std::string_view end = slot.end;
    const std::size_t total = VisibleCount(end, slot.richText);
    // The small addition makes up for float rounding: a product of 2.99999 still types 3
    // characters.
    const auto typed = static_cast<std::size_t>(std::floor(p * static_cast<float>(total) + 1e-4f));
    out.clear();
    std::size_t shown = 0;
    // Runs to the end even when typing is done, so closing tags are kept: "<b>Hi</b>" with one
    // typed character gives "<b>H</b>", and the fill follows after the last tag.
    for (std::size_t i = 0; i < end.size();) {
        const std::size_t tag = slot.richText ? TagLength(end, i) : 0;
        if (tag > 0) {
            out.append(end.substr(i, tag));
            i += tag;
            continue;
        }
        const std::size_t step = Step(end, i);
        if (shown < typed) out.append(end.substr(i, step));
        ++shown;
        i += step;
    }
    const std::string_view set = ScrambleSet(slot.scramble, slot.scrambleChars);
    if (!set.empty()) {
        // At least 1 for a non-empty set, so the modulo below never divides by zero.
        const std::size_t choices = VisibleCount(set, false);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &p, sizeof bits);
        for (std::size_t k = typed; k < total; ++k) {
            // The progress bits take the upper half and the position the lower, so each position
            // hashes a different input.
            const std::uint64_t h = Mix(slot.seed ^ Mix((static_cast<std::uint64_t>(bits) << 32) | k));
            std::size_t pick = h % choices;
            std::size_t at = 0;
            // Walks by character instead of indexing bytes, since a custom set may hold multi-byte
            // characters.
            for (; pick > 0; --pick) at += Step(set, at);
            out.append(set.substr(at, Step(set, at)));
        }
        return;
    }
    // The rest of the start text, from the typed position, shortening to nothing.
    const std::string_view start = slot.start;
    const std::size_t startCount = VisibleCount(start, false);
    // From "Hello" to "Hi" at 0.5, one character is typed and the length is 3.5, rounded to 4: "H"
    // is followed by "ell". At 1 the length equals the typed count and nothing of the start
    // remains.
    const double shrinking = static_cast<double>(startCount) + (static_cast<double>(total) - startCount) * p;
    const std::size_t keep = std::max(typed, static_cast<std::size_t>(std::max(0L, std::lround(shrinking))));
    std::size_t index = 0;
    for (std::size_t i = 0; i < start.size() && index < keep;) {
        const std::size_t step = Step(start, i);
        if (index >= typed) out.append(start.substr(i, step));
        ++index;
        i += step;
    }
}

} // namespace platform::tween::detail
