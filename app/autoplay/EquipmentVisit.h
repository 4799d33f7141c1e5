#pragma once
// What the scripted player does between runs with the equipment: while an unequipped item fits an
// empty slot, or the equipped weapon's next level is paid for in gold and material, it taps the play
// screen's Equipment button; on the equipment screen it taps that item and Equip in the item window,
// or the weapon's slot and the window's level-up until the next level is not held, then closes the
// window and taps Back. It waits while items fly, the screen changes or a window opens or closes.

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class EquipmentVisit {
public:
    // Whether the equipment asks for a visit now.
    static bool Wanted();
    // The button to tap now, or null when there is nothing to do or it must wait; without `mayStart`
    // it finishes a visit but does not leave the play screen for one.
    static engine::Button* Find(bool mayStart = true);
};

} // namespace quarnis::autoplay
