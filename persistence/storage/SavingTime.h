#pragma once
// When the saving manager writes a dirty storage, and which saving time a dirty flag asks for.

#include "persistence/storage/DirtyFlag.h"

#include <stdexcept>

namespace quarnis {

enum class SavingTime {
    None = 0,
    ApplicationPaused = 1,
    OneSecond = 2,
    EndOfFrame = 3,
};

// The saving time of a storage whose save object has just taken the flag: `current` for Manual (no
// time of its own) and Immediate (saved at once instead). A value outside the enumeration is an
// std::out_of_range error naming "DirtyFlag".
inline SavingTime SavingTimeFor(DirtyFlag flag, SavingTime current) {
    switch (flag) {
    case DirtyFlag::NoChange: return SavingTime::None;
    case DirtyFlag::Manual: return current;
    case DirtyFlag::OnApplicationPause: return SavingTime::ApplicationPaused;
    case DirtyFlag::WithinOneSecond: return SavingTime::OneSecond;
    case DirtyFlag::OnEndOfFrame: return SavingTime::EndOfFrame;
    case DirtyFlag::Immediate: return current;
    }
    throw std::out_of_range("DirtyFlag");
}

} // namespace quarnis
