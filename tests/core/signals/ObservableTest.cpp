/*
 * Checks values that report their changes. Observable holds its value and notifies when a set
 * value differs from it, while ObservableProperty reads and writes through accessors and notifies
 * on equal values too. Changes records the notifications and Storage plays the outside variable
 * behind a property. Integer arithmetic operators write to their left operand, so a bare statement
 * such as value + 2 is an assignment. Disposal, missing accessors and throwing subscribers cover
 * the edges.
 */
#include "core/signals/Observable.h"
#include "core/signals/BaseTypes.h"
#include "core/signals/ObservableProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using namespace quarnis::Vanto::DataStructures::Observables;
using namespace quarnis::Vanto::DataStructures::Observables::BaseTypes;

// Records every change an observable of T reports, as (value, previous) pairs.
template <class T>
struct Changes {
    std::vector<std::pair<T, T>> seen;
    void On(const T& value, const T& previous) { seen.emplace_back(value, previous); }
    // The callback points at this object, so the recorder must stay at its address for as long as
    // the observable can notify it.
    ValueChanged<T> Callback() { return ValueChanged<T>::Bind(this, &Changes::On); }
};

// Storage outside the observable, reached through getter and setter.
template <class T>
struct Storage {
    T value{};
    // Counts writes, which tells a write of an equal value from no write at all.
    int sets = 0;
    T Get() const { return value; }
    void Set(const T& v) {
        value = v;
        ++sets;
    }
    Getter<T> GetterOf() { return Getter<T>::Bind(this, &Storage::Get); }
    Setter<T> SetterOf() { return Setter<T>::Bind(this, &Storage::Set); }
};

TEST(Observable, NotifiesOnlyOnARealChangeWithNewThenPrevious) {
    Changes<int> changes;
    OInt value(5, changes.Callback());
    value.SetValue(5);
    EXPECT_TRUE(changes.seen.empty());
    value.SetValue(8);
    value.ForceNotify();
    // Going from 5 to 8 reports {8, 5}. ForceNotify has no older value to give, so it reports the
    // current one twice, {8, 8}.
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{8, 5}, {8, 8}}));
    EXPECT_EQ(static_cast<int>(value), 8);
}

TEST(Observable, ConstructorValueIsStoredSilently) {
    Changes<bool> changes;
    OBool flag(true, changes.Callback());
    EXPECT_TRUE(changes.seen.empty());
    flag.SetValue(false);
    // The constructor's value was not reported, but it appears as the previous value of the first
    // change.
    EXPECT_EQ(changes.seen, (std::vector<std::pair<bool, bool>>{{false, true}}));
}

TEST(Observable, FloatingEqualityTreatsNaNAsEqualAndZeroAsMinusZero) {
    Changes<double> changes;
    ODouble value(std::numeric_limits<double>::quiet_NaN(), changes.Callback());
    // NaN is unequal to itself under ==, so a plain comparison would notify here.
    value.SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(changes.seen.empty());
    value.SetValue(0.0);
    value.SetValue(-0.0);
    // Only the step from NaN to 0.0 counts. -0.0 equals 0.0, so it is not stored either and the
    // sign bit stays clear.
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_FALSE(std::signbit(value.Value()));
}

TEST(Observable, SharedObjectsCompareByIdentityThenByValue) {
    auto a = std::make_shared<std::string>("a");
    Changes<std::shared_ptr<std::string>> changes;
    Observable<std::shared_ptr<std::string>> value(a, changes.Callback());
    // Another pointer to an equal string counts as no change.
    value.SetValue(std::make_shared<std::string>("a"));
    value.SetValue(a);
    EXPECT_TRUE(changes.seen.empty());
    // Going to null is a change, but null to null is not, and neither comparison may dereference
    // the null pointer.
    value.SetValue(nullptr);
    value.SetValue(nullptr);
    EXPECT_EQ(changes.seen.size(), 1u);
}

// A float operand is no integer operator's: it reads the value as a plain number and changes nothing,
// instead of truncating the operand (0.5 to 0) or converting an out-of-range one with undefined
// behaviour.
TEST(Observable, IntegerObservableWithAFloatOperandIsPlainArithmetic) {
    Changes<std::int32_t> changes;
    OInt value(4, changes.Callback());
    EXPECT_EQ(value * 0.5, 2.0);
    EXPECT_EQ(value + 0.25f, 4.25f);
    // 4e10 does not fit in 32 bits, so the result must be computed and returned as a double.
    EXPECT_EQ(value * 1e10, 4e10);
    const double notANumber = value + std::nan("");
    EXPECT_TRUE(std::isnan(notANumber));
    EXPECT_EQ(value.Value(), 4);
    EXPECT_TRUE(changes.seen.empty());

    OLong big(std::int64_t{1} << 40);
    // 2^40 / 4 = 2^38, read as a plain number while the observable keeps 2^40.
    EXPECT_EQ(big / 4.0, static_cast<double>(std::int64_t{1} << 38));
    EXPECT_EQ(big.Value(), std::int64_t{1} << 40);
}

TEST(Observable, IntegerOperatorsWrapAndChangeTheLeftOperandInPlace) {
    Changes<std::int32_t> changes;
    OInt value(std::numeric_limits<std::int32_t>::max(), changes.Callback());
    // The maximum plus one wraps to the minimum, and the change reports the maximum as the
    // previous value.
    OInt& same = ++value;
    EXPECT_EQ(&same, &value);
    EXPECT_EQ(value.Value(), std::numeric_limits<std::int32_t>::min());
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].second, std::numeric_limits<std::int32_t>::max());

    // The binary operator returns the observable itself, not a new number, and has already added 5
    // to it.
    OInt& sum = value + 5;
    EXPECT_EQ(&sum, &value);
    EXPECT_EQ(value.Value(), std::numeric_limits<std::int32_t>::min() + 5);

    OLong big(std::numeric_limits<std::int64_t>::min());
    big - 1;
    EXPECT_EQ(big.Value(), std::numeric_limits<std::int64_t>::max());
    // The step before wrapped the minimum to the maximum, so this gives the negated maximum, one
    // above the minimum.
    big / -1;
    EXPECT_EQ(big.Value(), -std::numeric_limits<std::int64_t>::max());

    OInt divided(-7);
    // Division truncates towards zero: -7 / 2 is -3, not -4.
    divided / 2;
    EXPECT_EQ(divided.Value(), -3);
    // The exception comes before anything is written, so the value is still -3 afterwards.
    EXPECT_THROW(divided / 0, std::domain_error);
    EXPECT_EQ(divided.Value(), -3);
    // -3 * 3 = -9, and the decrement makes it -10.
    divided * 3;
    divided--;
    EXPECT_EQ(divided.Value(), -10);
}

TEST(Observable, MultiplyingByOneNotifiesOnlyThroughAProperty) {
    Changes<float> plain, property;
    OFloat value(2.5f, plain.Callback());
    // 2.5 * 1 equals the stored 2.5, so nothing is reported.
    value * 1;
    EXPECT_TRUE(plain.seen.empty());

    Storage<float> storage{2.5f};
    OPFloat bound(storage.GetterOf(), storage.SetterOf());
    bound.OnChange().Add(property.Callback());
    // The same product goes through the setter once and is reported as {2.5, 2.5}, because a
    // property does not compare first.
    bound * 1;
    EXPECT_EQ(property.seen, (std::vector<std::pair<float, float>>{{2.5f, 2.5f}}));
    EXPECT_EQ(storage.sets, 1);
}

TEST(ObservableProperty, EveryAssignmentCallsTheSetterAndNotifies) {
    Storage<int> storage{5};
    Changes<int> changes;
    OPInt value(storage.GetterOf(), storage.SetterOf());
    value.OnChange().Add(changes.Callback());
    value.SetValue(5);
    EXPECT_EQ(storage.sets, 1);
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{5, 5}}));
    // Reads 5 through the getter and writes 7 through the setter.
    value + 2;
    EXPECT_EQ(storage.value, 7);
}

TEST(ObservableProperty, MissingAccessorsFailOrReportFalse) {
    Storage<int> storage{3};
    // Without a setter reading still works; SetValue throws where TrySetValue returns false.
    OPInt value(storage.GetterOf(), {});
    EXPECT_EQ(value.Value(), 3);
    EXPECT_THROW(value.SetValue(4), std::logic_error);
    EXPECT_FALSE(value.TrySetValue(4));
    // Replaces both accessors at once, so the empty getter takes away the one given at
    // construction.
    value.MapAccessors({}, storage.SetterOf());
    int read = -1;
    EXPECT_FALSE(value.TryGetValue(read));
    // A failed read overwrites the argument with the default value: -1 becomes 0.
    EXPECT_EQ(read, 0);
    EXPECT_THROW((void)value.Value(), std::logic_error);
    Changes<int> changes;
    value.OnChange().Add(changes.Callback());
    // Without a getter the write still reaches the storage, but subscribers are not told.
    EXPECT_TRUE(value.TrySetValue(9));
    EXPECT_EQ(storage.value, 9);
    EXPECT_TRUE(changes.seen.empty());
}

TEST(Observable, DisposeNotifiesOnceThenDropsSubscribersAndReleasesTheValue) {
    Changes<int> changes;
    OInt value(4, changes.Callback());
    std::vector<bool> disposedSeen;
    auto onDisposed = Disposed<int>::FromLambda([&](IObservable<int>& o) { disposedSeen.push_back(o.IsDisposed()); });
    value.OnDisposed().Add(onDisposed);
    value.Dispose();
    // One entry, and it is false: the handler runs once, before the observable counts as disposed.
    EXPECT_EQ(disposedSeen, (std::vector<bool>{false}));
    EXPECT_TRUE(value.IsDisposed());
    EXPECT_EQ(value.Value(), 0);
    // A disposed observable still stores values, but its subscribers are gone, so the change goes
    // unreported.
    value.SetValue(6);
    EXPECT_TRUE(changes.seen.empty());
    EXPECT_EQ(value.Value(), 6);
}

TEST(ObservableProperty, DisposeWritesNothingIntoTheBoundStorage) {
    Storage<std::string> storage{"saved"};
    ObservableProperty<std::string> value(storage.GetterOf(), storage.SetterOf());
    int disposedCalls = 0;
    value.OnDisposed().Add(Disposed<std::string>::FromLambda([&](IObservable<std::string>&) { ++disposedCalls; }));
    value.Dispose();
    EXPECT_EQ(disposedCalls, 1);
    // Disposing lets go of the accessors instead of setting a default through them, so the outside
    // value survives and later reads fail.
    EXPECT_EQ(storage.value, "saved");
    EXPECT_EQ(storage.sets, 0);
    EXPECT_THROW((void)value.Value(), std::logic_error);
    EXPECT_THROW(value.ForceNotify(), std::logic_error);
    std::string read;
    EXPECT_FALSE(value.TryGetValue(read));
}

TEST(Observable, AThrowingSubscriberEndsTheNotificationButTheValueStays) {
    Changes<int> after;
    OInt value(1);
    // Added ahead of the recorder, because the order of subscription decides who is skipped when
    // this one throws.
    value.OnChange().Add(ValueChanged<int>::FromLambda([](const int&, const int&) { throw std::runtime_error("x"); }));
    value.OnChange().Add(after.Callback());
    EXPECT_THROW(value.SetValue(2), std::runtime_error);
    // The value is stored before subscribers are called, and the exception does not roll it back.
    EXPECT_EQ(value.Value(), 2);
    EXPECT_TRUE(after.seen.empty());
}

} // namespace QUARNIS_FILE_SCOPE
