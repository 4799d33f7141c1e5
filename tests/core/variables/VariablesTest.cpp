/*
 * Checks the variable assets: how a value is set, compared and announced to handlers, and how it
 * is turned into text. SetValue first stores a value that differs from the current one, then runs
 * the typed handlers before the untyped ones; an equal value does nothing. Handlers write to one
 * log, so both the order and the number of calls can be read from it. The current culture is
 * shared state, so the text test changes it inside a scope that restores it.
 */
#include "core/variables/AConstant.h"
#include "core/variables/BoolVariable.h"
#include "core/variables/DoubleVariable.h"
#include "core/variables/FloatRangeVariable.h"
#include "core/variables/FloatVariable.h"
#include "core/variables/IntVariable.h"
#include "core/variables/StringVariable.h"
#include "core/variables/Vector2Variable.h"
#include "core/variables/Vector3Variable.h"

#include "base/runtime/CultureInfo.h"
#include "engine/assets/Asset.h"
#include "engine/assets/InvalidCastException.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using quarnis::AVariable;
using Log = std::vector<std::string>;

// Logs typed changes as "typed:old" and untyped ones as "changed".
template <class T>
struct Handlers {
    Log log;
    void Typed(AVariable<T>& variable, const T& old) {
        log.push_back("typed:" + variable.ToString() + "<-" + quarnis::VariableText::Of(old));
    }
    void Untyped(AVariable<>&) { log.push_back("changed"); }
    // Builds a new delegate on each call. Removal works with such a copy because delegates match
    // by bound object and method, not by identity. The delegate points at this object, so it has
    // to stay in place while the variable can still fire.
    typename AVariable<T>::OnValueChangedDelegate TypedCallback() {
        return AVariable<T>::OnValueChangedDelegate::Bind(this, &Handlers::Typed);
    }
    void Attach(AVariable<T>& variable) {
        variable.OnValueChangedEvent().Add(TypedCallback());
        variable.OnChanged().Add(AVariable<>::ChangedEvent::DelegateType::Bind(this, &Handlers::Untyped));
    }
};

template <class V>
std::shared_ptr<V> Make() {
    return engine::Asset::CreateInstance<V>();
}

TEST(Variables, EachLoadStartsFromTheInitialValue) {
    auto variable = Make<quarnis::IntVariable>();
    variable->SetInitialValue(7);
    EXPECT_EQ(variable->Value(), 0);
    variable->ApplyInitialValue();
    EXPECT_EQ(variable->Value(), 7);
    variable->SetValue(9);
    EXPECT_EQ(variable->InitialValue(), 7);
}

TEST(Variables, AChangeCallsTypedThenUntypedHandlersAndAnEqualValueNothing) {
    auto variable = Make<quarnis::IntVariable>();
    Handlers<int> handlers;
    handlers.Attach(*variable);
    variable->SetValue(0);
    EXPECT_TRUE(handlers.log.empty());
    variable->SetValue(4);
    // Nothing changed, so the handlers get the current value as the old one too, logged as 4<-4.
    variable->ForceUpdate();
    EXPECT_EQ(handlers.log, (Log{"typed:4<-0", "changed", "typed:4<-4", "changed"}));
}

TEST(Variables, FloatEqualityTreatsNaNAndSignedZeroAsNoChange) {
    auto variable = Make<quarnis::FloatVariable>();
    Handlers<float> handlers;
    handlers.Attach(*variable);
    variable->SetValue(-0.0f);
    variable->SetValue(std::numeric_limits<float>::quiet_NaN());
    variable->SetValue(std::numeric_limits<float>::quiet_NaN());
    // Only the first NaN counts: -0.0 equals the stored 0, and the second NaN equals the stored
    // NaN. One change makes two entries, typed and untyped.
    EXPECT_EQ(handlers.log.size(), 2u);

    auto vector = Make<quarnis::Vector3Variable>();
    Handlers<engine::Vector3> vectorHandlers;
    vectorHandlers.Attach(*vector);
    // Component by component and exact: a tiny difference is a change, unlike the vector's own ==.
    vector->SetValue(engine::Vector3(0, 0, 1e-7f));
    vector->SetValue(engine::Vector3(0, 0, 1e-7f));
    EXPECT_EQ(vectorHandlers.log.size(), 2u);
}

TEST(Variables, RegisterAutoUpdateRunsAtEachRegistrationAndOncePerChange) {
    auto variable = Make<quarnis::IntVariable>();
    Handlers<int> handlers;
    variable->SetValue(3);
    variable->RegisterAutoUpdate(handlers.TypedCallback());
    // Each registration calls the handler at once, with 3 as both new and old value, but the
    // handler stays listed only once. So the change to 5 adds one entry, and a single
    // unregistering silences it.
    variable->RegisterAutoUpdate(handlers.TypedCallback());
    variable->SetValue(5);
    EXPECT_EQ(handlers.log, (Log{"typed:3<-3", "typed:3<-3", "typed:5<-3"}));
    variable->UnregisterAutoUpdate(handlers.TypedCallback());
    variable->SetValue(6);
    EXPECT_EQ(handlers.log.size(), 3u);
}

TEST(Variables, AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    auto variable = Make<quarnis::BoolVariable>();
    Handlers<bool> handlers;
    variable->OnValueChangedEvent().Add(handlers.TypedCallback());
    variable->OnValueChangedEvent().Add(handlers.TypedCallback());
    variable->SetValue(true);
    EXPECT_EQ(handlers.log.size(), 2u);
    // Unlike RegisterAutoUpdate, Add keeps duplicates, and Remove takes out one of them: two
    // entries for true, then one more for false.
    variable->OnValueChangedEvent().Remove(handlers.TypedCallback());
    variable->SetValue(false);
    EXPECT_EQ(handlers.log.size(), 3u);
}

TEST(Variables, AFailingHandlerStopsTheDispatchButTheValueIsStored) {
    auto variable = Make<quarnis::IntVariable>();
    Handlers<int> handlers;
    // The throwing handler is added first, so the exception leaves before the attached typed and
    // untyped handlers get their turn.
    variable->OnValueChangedEvent().Add(quarnis::IntVariable::OnValueChangedDelegate::FromLambda(
        [](AVariable<int>&, const int&) { throw std::runtime_error("handler"); }));
    handlers.Attach(*variable);
    EXPECT_THROW(variable->SetValue(2), std::runtime_error);
    EXPECT_EQ(variable->Value(), 2);
    EXPECT_TRUE(handlers.log.empty());
}

TEST(Variables, UntypedAccessChecksTheType) {
    auto variable = Make<quarnis::IntVariable>();
    variable->SetValue(std::any(12));
    EXPECT_EQ(std::any_cast<int>(variable->GetValue()), 12);
    // The held type must match: a double is not converted to int, and a rejected value leaves 12
    // in place.
    EXPECT_THROW(variable->SetValue(std::any(12.0)), engine::InvalidCastException);
    EXPECT_THROW(variable->SetValue(std::any()), engine::InvalidCastException);
    EXPECT_EQ(variable->Value(), 12);

    auto text = Make<quarnis::StringVariable>();
    text->SetValue("hello");
    // A string variable takes an any without a value and clears its text, where the int variable
    // throws.
    text->SetValue(std::any());
    EXPECT_EQ(text->Value(), "");
}

// Restores the culture in the destructor, so it is put back even when a failed ASSERT or an
// exception ends the test early. The old culture is saved in the initializer list, before the body
// replaces it.
class CultureScope {
public:
    explicit CultureScope(const char* name) : _saved(base::runtime::CultureInfo::Current()) {
        base::runtime::CultureInfo::SetCurrent(base::runtime::CultureInfo::GetCultureInfo(name));
    }
    ~CultureScope() { base::runtime::CultureInfo::SetCurrent(_saved); }

private:
    base::runtime::CultureInfo _saved;
};

TEST(Variables, TextsOfTheTypedVariables) {
    CultureScope german("de-DE");
    auto vector3 = Make<quarnis::Vector3Variable>();
    vector3->SetValue(engine::Vector3(1, 2, -3));
    // Vectors keep the decimal point under German culture, while the numbers further down use its
    // comma.
    EXPECT_EQ(vector3->ToString(), "(1.0, 2.0, -3.0)");
    auto vector2 = Make<quarnis::Vector2Variable>();
    vector2->SetValue(engine::Vector2(0.25f, 10));
    // The vector ignores F3 and prints one decimal, with 0.25 rounded up to 0.3.
    EXPECT_EQ(vector2->ToString("F3"), "(0.3, 10.0)");
    auto number = Make<quarnis::FloatVariable>();
    number->SetValue(0.5f);
    EXPECT_EQ(number->ToString(), "0,50");
    EXPECT_EQ(number->ToString("0.0"), "0,5");
    auto precise = Make<quarnis::DoubleVariable>();
    precise->SetValue(2.125);
    // 2.125 is exact in binary, so this is a true tie, and it rounds away from zero to 2,13.
    EXPECT_EQ(precise->ToString(), "2,13");
    auto integer = Make<quarnis::IntVariable>();
    integer->SetValue(1234);
    EXPECT_EQ(integer->ToString(), "1234");
    EXPECT_EQ(integer->ToString("D6"), "001234");
    auto flag = Make<quarnis::BoolVariable>();
    flag->SetValue(true);
    EXPECT_EQ(flag->ToString("anything"), "True");
    auto range = Make<quarnis::FloatRangeVariable>();
    range->SetValue(quarnis::FloatRange(1.5f, 4));
    EXPECT_EQ(range->ToString(), "[L: 1,5 ] [U: 4 ]");
    EXPECT_EQ(range->ToString("0.00"), "[L: 1,50 ] [U: 4,00 ]");
    auto text = Make<quarnis::StringVariable>();
    text->SetValue(std::string("as is"));
    EXPECT_EQ(text->ToString("F2"), "as is");
}

struct Answer : quarnis::AConstant<int> {
    Answer() { _value = 42; }
};

TEST(Constants, ValueAndConversion) {
    auto answer = engine::Asset::CreateInstance<Answer>();
    const int& value = *answer;
    EXPECT_EQ(value, 42);
    EXPECT_EQ(answer->Value(), 42);
    EXPECT_EQ(quarnis::AConstant<int>::ValueOf(answer.get()), 42);
    // A null constant gives the default value of the type instead of being dereferenced.
    EXPECT_EQ(quarnis::AConstant<int>::ValueOf(nullptr), 0);
}

} // namespace QUARNIS_FILE_SCOPE
