#pragma once
// Logs a warning the first time a key comes up and never again for that key, so that a problem seen in
// every frame (an entry that cannot be drawn, a missing image) gives one line, not one per frame.

#include <string_view>
#include <unordered_set>

namespace engine::desktop {

class OnceLog {
public:
    // Whether this is the first time for `key`; the message is logged then.
    bool Warn(unsigned long long key, std::string_view message);
    bool Seen(unsigned long long key) const { return _seen.contains(key); }

private:
    std::unordered_set<unsigned long long> _seen;
};

} // namespace engine::desktop
