#pragma once
// What a damageable offers against a hit. Knockback follows the attack's flag; this one is kept for
// the data.

namespace quarnis {

class DefenseInfo {
public:
    // A percentage.
    float DodgeChance() const { return dodgeChance; }
    void SetDodgeChance(float value) { dodgeChance = value; }
    bool PerformKnockback() const { return performKnockback; }
    void SetPerformKnockback(bool value) { performKnockback = value; }

    template <class V>
    void Fields(V& v) {
        v("dodgeChance", dodgeChance);
        v("performKnockback", performKnockback);
    }

private:
    float dodgeChance = 0.0f;
    bool performKnockback = true;
};

} // namespace quarnis
