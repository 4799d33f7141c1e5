/*
 * Checks how visitors and callbacks reach a class's hooks. VisitFields and VisitJsonMembers lead
 * to separate hooks of the object, which pass its members by name to the visitor; Recorder logs
 * those names. The traits tell at compile time which hooks a type has, and calling an absent
 * callback does nothing.
 */
#include "base/runtime/Members.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace members_test {

using namespace base::runtime;

// Records what a hook visits, as a serializer would see it.
struct Recorder {
    std::vector<std::string> log;
    template <class T>
    void operator()(std::string_view name, T&) {
        log.emplace_back(name);
    }
    template <class T>
    void operator()(std::string_view name, T&, const Former& former) {
        std::string entry(name);
        for (std::string_view f : former) entry += "|" + std::string(f);
        log.push_back(entry);
    }
    // Goes through both accessors: the getter of h gives 4 and the setter stores 5, which the test
    // reads back.
    template <class G, class S>
    void Property(std::string_view name, G&& get, S&& set) {
        set(get() + 1);
        log.emplace_back("prop:" + std::string(name));
    }
};

class Base {
public:
    template <class V>
    void JsonMembers(V& v) {
        v("b", _b);
    }

protected:
    int _b = 0;
};

class Record : public Base {
public:
    int Hidden() const { return _hidden; }
    int callbacks = 0;

private:
    // The hooks below are private; without this, the library could neither call nor detect them.
    friend struct base::runtime::MemberAccess;
    template <class V>
    void Fields(V& v) {
        v("_list", _list, Former{"backingList", "list"});
    }
    template <class V>
    void JsonMembers(V& v) {
        // Base members are visited because of this call, and first because it stands first: b,
        // then v.
        Base::JsonMembers(v);
        v("v", _value);
        v.Property(
            "h", [this] { return _hidden; }, [this](int x) { _hidden = x; });
    }
    // Adds 1 here and 10 below, so a total of 11 shows that both ran exactly once.
    void OnSerializing() { callbacks += 1; }
    void OnAfterDeserialize() { callbacks += 10; }

    std::vector<int> _list;
    int _value = 0;
    int _hidden = 4;
};

struct Plain {
    int x = 0;
};

TEST(Members, TheTwoHooksAreSeparateAndBaseMembersComeFirst) {
    Record r;
    Recorder fields, json;
    VisitFields(r, fields);
    VisitJsonMembers(r, json);
    EXPECT_EQ(fields.log, (std::vector<std::string>{"_list|backingList|list"}));
    EXPECT_EQ(json.log, (std::vector<std::string>{"b", "v", "prop:h"}));
    EXPECT_EQ(r.Hidden(), 5); // the property went through its setter
}

TEST(Members, TraitsDetectHooksAndCallbacksEvenWhenPrivate) {
    static_assert(HasFields<Record> && HasJsonMembers<Record> && HasJsonMembers<Base>);
    static_assert(!HasFields<Base> && !HasJsonMembers<Plain> && !HasFields<Plain>);
    static_assert(HasOnSerializing<Record> && HasAfterDeserialize<Record>);
    static_assert(!HasOnDeserialized<Record> && !HasBeforeSerialize<Record> && !HasOnSerializing<Plain>);
    Record r;
    CallOnSerializing(r);
    CallOnDeserialized(r); // absent: nothing
    CallAfterDeserialize(r);
    EXPECT_EQ(r.callbacks, 11);
}

TEST(Members, FormerNamesKeepTheirOrderAndCapacity) {
    // Takes more names than it can hold: the first ones up to Capacity stay and e is dropped.
    constexpr Former former{"a", "b", "c", "d", "e"};
    static_assert(former.size() == Former::Capacity && former.Contains("d") && !former.Contains("e"));
    EXPECT_EQ(*former.begin(), "a");
}

} // namespace members_test
