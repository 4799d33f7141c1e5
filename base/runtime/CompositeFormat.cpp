// Composite texts: "{index[,alignment][:format]}" items, as string.Format writes them.
#include "base/runtime/NumberFormat.h"

#include "base/runtime/TextScan.h"

#include <stdexcept>

namespace base::runtime {

namespace {

[[noreturn]] void ThrowBadInput() { throw std::invalid_argument("Input string was not in a correct format."); }

} // namespace

// Only the numeric kinds and Object use the format and the culture; Bool, Char and Text ignore
// both, so "{0:N2}" on a text writes the text unchanged.
std::string FormatArg::Format(std::string_view format, const CultureInfo& culture) const {
    switch (_kind) {
    case Kind::Bool: return _int != 0 ? "True" : "False";
    case Kind::Char: return std::string(1, static_cast<char>(_int));
    case Kind::Int32: return FormatNumber(static_cast<std::int32_t>(_int), format, culture);
    case Kind::Int64: return FormatNumber(_int, format, culture);
    case Kind::UInt32: return FormatNumber(static_cast<std::uint32_t>(_uint), format, culture);
    case Kind::UInt64: return FormatNumber(_uint, format, culture);
    case Kind::Float: return FormatNumber(_float, format, culture);
    case Kind::Double: return FormatNumber(_double, format, culture);
    case Kind::Text: return std::string(_text);
    case Kind::Object: return _thunk(_object, format, culture);
    }
    return {};
}

// Copies plain text through and replaces each item, moving i past whatever it consumed. Doubled
// braces are tested before an item is parsed, so "{{0}}" writes "{0}" and reads no argument.
std::string FormatCompositeArgs(const CultureInfo& culture, std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(text.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            // A closing brace that belongs to an item is consumed with that item below, so a
            // single one met here has no opening brace.
            ThrowBadInput();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // An item: index, optional alignment, optional format up to the closing brace.
        TextScan scan(text.substr(i + 1));
        std::uint64_t index = 0;
        int digits = 0;
        if (!scan.ReadDigits(index, digits, 9)) ThrowBadInput();
        scan.SkipBlanks();
        long long alignment = 0;
        if (scan.Accept(',')) {
            scan.SkipBlanks();
            const bool left = scan.Accept('-');
            std::uint64_t width = 0;
            if (!scan.ReadDigits(width, digits, 6)) ThrowBadInput();
            // The sign carries the side: positive pads on the left, negative on the right. At most
            // six digits are asked for, so the negation cannot overflow.
            alignment = left ? -static_cast<long long>(width) : static_cast<long long>(width);
            scan.SkipBlanks();
        }
        std::string_view format;
        if (scan.Accept(':')) {
            const std::string_view rest = scan.Rest();
            // The format runs to the first closing brace, and an opening brace inside it is
            // rejected, so doubled braces cannot be used within a format.
            const std::size_t close = rest.find('}');
            if (close == std::string_view::npos) ThrowBadInput();
            format = rest.substr(0, close);
            if (format.find('{') != std::string_view::npos) ThrowBadInput();
            // Steps over the opening brace, the scanned part, the format and the closing brace.
            // For "{0:N2}!" that is 1 + 2 + 2 + 1 = 6, the place of the "!".
            i += 1 + scan.Position() + close + 1;
        } else {
            if (!scan.Accept('}')) ThrowBadInput();
            i += 1 + scan.Position();
        }
        // Checked only once the whole item has been read, so a malformed item reports its syntax
        // before its index.
        if (index >= args.size())
            throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less "
                                        "than the size of the argument list.");
        const std::string value = args[index].Format(format, culture);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // A value as long as the width or longer gets no padding and is never cut. With alignment
        // -5, "42" is followed by three blanks.
        const std::size_t pad = value.size() < width ? width - value.size() : 0;
        if (alignment > 0) out.append(pad, ' ');
        out += value;
        if (alignment < 0) out.append(pad, ' ');
    }
    return out;
}

} // namespace base::runtime
