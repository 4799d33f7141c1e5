#pragma once
// A change of a displayed balance: by how much, and the balance after it.

namespace quarnis {

template <class T>
struct CurrencyChange {
    T ChangeDelta{};
    T CurrentValue{};
};

} // namespace quarnis
