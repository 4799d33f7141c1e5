#pragma once
// One grade a rarity can reach: the grade it leads to and the experience tokens that take an item there
// from the grade below.

namespace quarnis {

struct GradeDefinitionItem {
    int grade = 0;
    int expTokenIncrement = 0;

    int Grade() const { return grade; }
    int ExpTokenIncrement() const { return expTokenIncrement; }

    template <class V>
    void Fields(V& v) {
        v("grade", grade);
        v("expTokenIncrement", expTokenIncrement);
    }
};

} // namespace quarnis
