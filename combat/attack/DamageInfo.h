/*
 * Carries the result of one hit as plain values, each with a getter and a setter, and names them
 * for a visitor in Fields.
 */
#pragma once
// What the target of one hit receives.

namespace quarnis {

class DamageInfo {
public:
    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    bool Critical() const { return critical; }
    void SetCritical(bool value) { critical = value; }
    bool PerformKnockback() const { return performKnockback; }
    void SetPerformKnockback(bool value) { performKnockback = value; }
    bool MakeSound() const { return makeSound; }
    void SetMakeSound(bool value) { makeSound = value; }
    bool SpawnDamageNumber() const { return spawnDamageNumber; }
    void SetSpawnDamageNumber(bool value) { spawnDamageNumber = value; }

    // The visitor gets the members themselves, not copies, so one list can serve both reading and
    // writing.
    template <class V>
    void Fields(V& v) {
        v("damage", damage);
        v("critical", critical);
        v("performKnockback", performKnockback);
        v("makeSound", makeSound);
        v("spawnDamageNumber", spawnDamageNumber);
    }

private:
    float damage = 0.0f;
    bool critical = false;
    bool performKnockback = false;
    // Sound and damage number start on, critical and knockback off: a fresh object describes a
    // plain hit that is still heard and shown.
    bool makeSound = true;
    bool spawnDamageNumber = true;
};

} // namespace quarnis
