#include "engine/assets/ReferencePath.h"

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

// "Name[3]" -> ("Name", 3); "Name" -> ("Name", 0).
void SplitIndex(std::string_view part, std::string& name, std::size_t& index, std::string_view whole) {
    index = 0;
    if (!part.empty() && part.back() == ']') {
        std::size_t open = part.rfind('[');
        if (open == std::string_view::npos) throw std::invalid_argument("bad reference '" + std::string(whole) + "'");
        std::string_view digits = part.substr(open + 1, part.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            throw std::invalid_argument("bad index in reference '" + std::string(whole) + "'");
        part = part.substr(0, open);
    }
    if (part.empty()) throw std::invalid_argument("empty name in reference '" + std::string(whole) + "'");
    name = std::string(part);
}

} // namespace

ReferencePath ReferencePath::Parse(std::string_view text) {
    ReferencePath path;
    std::string_view objects = text;
    if (std::size_t hash = text.find('#'); hash != std::string_view::npos) {
        objects = text.substr(0, hash);
        SplitIndex(text.substr(hash + 1), path.componentType, path.componentIndex, text);
    }
    std::size_t start = 0;
    while (start <= objects.size()) {
        std::size_t slash = objects.find('/', start);
        std::string_view part = objects.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        ReferencePath::Segment segment;
        SplitIndex(part, segment.name, segment.index, text);
        path.objects.push_back(std::move(segment));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return path;
}

std::string ReferencePath::SegmentText(std::string_view name, std::size_t index) {
    std::string text(name);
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
