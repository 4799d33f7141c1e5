#pragma once
// The saved level of one talent.

namespace quarnis {

class TalentData {
public:
    TalentData() = default;
    explicit TalentData(int level) : _level(level) {}

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }

    template <class V>
    void JsonMembers(V& v) {
        v("level", _level);
    }

private:
    int _level = 0;
};

} // namespace quarnis
