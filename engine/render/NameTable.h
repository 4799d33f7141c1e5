#pragma once
// Names turned into small numbers, one number per name for the life of the process (shader property
// ids, keyword ids). Never reset, so ids kept in statics stay valid across world resets. Looking a
// name up that is known already allocates nothing.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class NameTable {
public:
    // The id of the name, made on first use; ids count up from 1.
    int Id(std::string_view name);
    // 0 for a name never seen.
    int Find(std::string_view name) const;
    // "" for an unknown id.
    const std::string& Name(int id) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, int, Hash, std::equal_to<>> _ids;
    std::vector<std::string> _names{std::string()};
};

} // namespace engine
