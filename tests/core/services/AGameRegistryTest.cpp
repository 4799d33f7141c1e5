/*
 * Checks the static registry that stores services by type, hands them to callers and waiters, and
 * hooks them into the frame loop. The fixture supplies a live global object (game), a driver that
 * steps frames and a log in which updates show up. Registering a service resolves the promise
 * shared by its waiters before the global object's hook is told. Destroying the global object puts
 * the registry in a quitting state, where its operations have no effect until another global
 * object wakes.
 */
#include "tests/core/services/GameTest.h"

#include "core/services/GlobalEventAggregator.h"
#include "core/services/IGlobalEventAggregator.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Registry = GameTest;

TEST_F(Registry, NullServiceIsAnErrorUntilTheGlobalObjectIsDestroyed) {
    try {
        AGame::RegisterService<IFoo>(nullptr);
        ADD_FAILURE() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[AGame] RegisterService<<b>IFoo</b>> - Service is null");
    }
    // The rejected null must leave no entry behind.
    EXPECT_FALSE(AGame::IsServiceRegistered<IFoo>());

    Foo* foo = NewFoo("a");
    AGame::RegisterService<IFoo>(foo);
    EXPECT_TRUE(AGame::HasInstance());
    engine::Object::DestroyImmediate(game);
    // The same call threw above; with the global object gone it is ignored instead.
    EXPECT_NO_THROW(AGame::RegisterService<IFoo>(nullptr));
    EXPECT_EQ(AGame::Service<IFoo>(), nullptr);
    EXPECT_FALSE(AGame::HasInstance());
    EXPECT_EQ(AGame::Instance(), nullptr);
}

TEST_F(Registry, KeysAreTheTypeArgumentNotTheRunTimeType) {
    Foo* foo = NewFoo("a");
    AGame::RegisterService<IFoo>(foo);
    // The key is exactly the type argument. Foo also implements IBar, yet it is found neither as
    // Foo nor as IBar until it is registered under that type.
    EXPECT_EQ(AGame::Service<IFoo>(), foo);
    EXPECT_EQ(AGame::Service<Foo>(), nullptr);
    EXPECT_EQ(AGame::Service<IBar>(), nullptr);

    Foo* other = NewFoo("b");
    AGame::RegisterService<Foo>(other);
    EXPECT_EQ(AGame::Service<Foo>(), other);
    EXPECT_EQ(AGame::Service<IFoo>(), foo);
    Foo* out = nullptr;
    EXPECT_TRUE(AGame::TryGetService<Foo>(out));
    EXPECT_EQ(out, other);
    IBar* none = nullptr;
    EXPECT_FALSE(AGame::TryGetService<IBar>(none));
}

TEST_F(Registry, IdentityHoldsAcrossInterfaces) {
    Foo* foo = NewFoo("a");
    AGame::RegisterService<IFoo>(foo);
    // The same object reached through another interface is the registered one.
    IBar* asBar = foo;
    // The cast crosses from one base to another, so the pointer values may differ while the object
    // is the same; the registry has to compare objects, not raw addresses of bases.
    auto* sameFoo = dynamic_cast<IFoo*>(asBar);
    EXPECT_TRUE(AGame::IsServiceRegisteredWith<IFoo>(sameFoo));
    EXPECT_FALSE(AGame::IsServiceRegisteredWith<IFoo>(NewFoo("b")));
    EXPECT_TRUE(AGame::UnregisterService<IFoo>(sameFoo));
    EXPECT_FALSE(AGame::IsServiceRegistered<IFoo>());
}

TEST_F(Registry, TwoKeysHookTwiceAndOneUnregistrationLeavesOneHook) {
    Foo* foo = NewFoo("a");
    AGame::RegisterService<IFoo>(foo);
    // Each key brings its own hook, so one object under two keys is updated twice in a step.
    AGame::RegisterService<IBar>(foo);
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:a", "Update:a"}));
    // Takes away one hook and not both, as the IFoo registration still needs its update.
    EXPECT_TRUE(AGame::UnregisterService<IBar>(foo));
    log.clear();
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:a"}));
    EXPECT_EQ(AGame::Service<IFoo>(), foo);
}

TEST_F(Registry, ReplacingUnhooksTheFirstAndReRegisteringKeepsOneHook) {
    Foo* first = NewFoo("first");
    Foo* second = NewFoo("second");
    AGame::RegisterService<IFoo>(first);
    AGame::RegisterService<IFoo>(second);
    // Registering the current service again must not add a hook, or the step below would log
    // Update:second twice.
    AGame::RegisterService<IFoo>(second);
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Update:second"}));
    // A service that has been replaced no longer holds the key, so unregistering it must leave its
    // successor alone.
    EXPECT_FALSE(AGame::UnregisterService<IFoo>(first));
    EXPECT_EQ(AGame::Service<IFoo>(), second);
    // Without an argument the call returns the service it removed, and null once the key is free.
    EXPECT_EQ(AGame::UnregisterService<IFoo>(), second);
    EXPECT_EQ(AGame::UnregisterService<IFoo>(), nullptr);
    log.clear();
    driver.Step();
    EXPECT_TRUE(log.empty());
}

// A global object that checks, at its registration hook, what the waiters have seen.
class ObservingGame : public DefaultGame {
public:
    // Either probe may stay empty. A test sets them after the object has woken, so services
    // registered during the wake are not reported to them.
    std::function<void(std::type_index, void*)> onRegistered, onUnregistered;

protected:
    void OnServiceRegistered(std::type_index key, void* service) override {
        if (onRegistered) onRegistered(key, service);
    }
    void OnServiceUnregistered(std::type_index key, void* service) override {
        if (onUnregistered) onUnregistered(key, service);
    }
};

TEST_F(Registry, WaitersShareOnePromiseResolvedBeforeTheRegistrationHook) {
    // The fixture's global object goes first, so the observing one is alone and does not compete
    // with it.
    engine::Object::DestroyImmediate(game->GetSceneObject());
    auto* observing = NewGame<ObservingGame>("Observing");
    auto first = AGame::WhenService<IFoo>();
    auto second = AGame::WhenService<IFoo>();
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->IsResolved());

    Foo* foo = NewFoo("a");
    bool resolvedAtHook = false;
    observing->onRegistered = [&](std::type_index key, void* service) {
        if (key != typeid(IFoo)) return;
        // The order can be seen only from inside the hook, since after RegisterService returns
        // both things have happened.
        resolvedAtHook = first->IsResolved() && first->Value() == foo;
        // The key names the type behind the void pointer, so it is cast back to IFoo* and not to
        // Foo*, which could miss by the offset of the base.
        EXPECT_EQ(static_cast<IFoo*>(service), foo);
    };
    // type_index has no default constructor, so typeid(void) serves as the value for no key seen
    // yet.
    std::type_index unregisteredKey = typeid(void);
    observing->onUnregistered = [&](std::type_index key, void*) { unregisteredKey = key; };
    AGame::RegisterService<IFoo>(foo);
    EXPECT_TRUE(resolvedAtHook);

    // Registered: a new promise, resolved already.
    auto now = AGame::WhenService<IFoo>();
    EXPECT_NE(now, first);
    EXPECT_TRUE(now->IsResolved());

    AGame::UnregisterService<IFoo>(foo);
    EXPECT_EQ(unregisteredKey, std::type_index(typeid(IFoo)));
    // The first promise was spent on the service now withdrawn, so a new waiter needs a fresh one
    // that is still pending.
    auto later = AGame::WhenService<IFoo>();
    EXPECT_NE(later, first);
    EXPECT_FALSE(later->IsResolved());
}

// Its callbacks hold the counter's address, so a counter must outlive the time they are
// registered.
struct CallbackCounter {
    int calls = 0;
    IFoo* last = nullptr;
    void On(IFoo* service) {
        ++calls;
        last = service;
    }
    // Two callbacks made from the same counter compare equal, which is how a test withdraws one by
    // simply building it again.
    AGame::ServiceCallback<IFoo> Callback() { return AGame::ServiceCallback<IFoo>::Bind(this, &CallbackCounter::On); }
};

TEST_F(Registry, ServiceCallbacksRunOnceAndCanBeWithdrawnOnlyWhilePending) {
    CallbackCounter early, withdrawn, late;
    AGame::AddOnServiceCallback<IFoo>(early.Callback());
    AGame::AddOnServiceCallback<IFoo>(withdrawn.Callback());
    AGame::RemoveOnServiceCallback<IFoo>(withdrawn.Callback());
    Foo* foo = NewFoo("a");
    AGame::RegisterService<IFoo>(foo);
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(early.last, foo);
    EXPECT_EQ(withdrawn.calls, 0);

    // IFoo is already registered, so the callback runs within this call and is not kept for later.
    AGame::AddOnServiceCallback<IFoo>(late.Callback());
    EXPECT_EQ(late.calls, 1);
    AGame::RemoveOnServiceCallback<IFoo>(late.Callback());
    // A replacement service does not run earlier callbacks a second time; both counts stay at 1.
    AGame::RegisterService<IFoo>(NewFoo("b"));
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(late.calls, 1);
}

TEST_F(Registry, WhileQuittingEveryOperationIsNeutral) {
    Foo* foo = NewFoo("a");
    AGame::RegisterService<IFoo>(foo);
    // Destroying the global object is what starts the quitting state.
    engine::Object::DestroyImmediate(game);
    EXPECT_TRUE(AGame::IsQuitting());
    auto never = AGame::WhenService<IFoo>();
    EXPECT_TRUE(never->IsNever());
    CallbackCounter counter;
    AGame::AddOnServiceCallback<IFoo>(counter.Callback());
    AGame::RegisterService<IFoo>(foo);
    EXPECT_FALSE(AGame::IsServiceRegistered<IFoo>());
    EXPECT_FALSE(AGame::UnregisterService<IFoo>(foo));

    // The next global object wakes with a clean flag; nothing waits for IFoo there.
    NewGame<DefaultGame>("Next");
    EXPECT_FALSE(AGame::IsQuitting());
    // Registering under the new object shows that the callback and promise asked for while
    // quitting were dropped, not queued.
    AGame::RegisterService<IFoo>(foo);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_FALSE(never->IsResolved());
}

TEST_F(Registry, OldGlobalObjectDestroyedDuringARebootLeavesTheNewOneWorking) {
    DefaultGame* old = game;
    auto* next = NewGame<DefaultGame>("Next");
    EXPECT_EQ(AGame::Instance(), next);
    // The old object dies after the new one has taken over, so its teardown must neither clear the
    // current instance nor leave the registry quitting.
    engine::Object::DestroyImmediate(old->GetSceneObject());
    EXPECT_EQ(AGame::Instance(), next);
    EXPECT_TRUE(AGame::HasInstance());
    Foo* foo = NewFoo("a");
    AGame::RegisterService<IFoo>(foo);
    EXPECT_EQ(AGame::Service<IFoo>(), foo);
}

TEST_F(Registry, OlderGlobalObjectWakingAfterANewerOneWasBuiltKeepsTheFacadeWorking) {
    // Both are constructed before either wakes (the newer is current); the older one's wake destroys the
    // newer one and must then be the current global object.
    engine::Object::DestroyImmediate(game->GetSceneObject());
    DefaultGame* older = nullptr;
    DefaultGame* newer = nullptr;
    {
        // Neither object wakes while the batch is open, so construction alone decides that the
        // newer one is current at first.
        engine::ConstructionBatch batch;
        older = NewGame<DefaultGame>("Older");
        newer = NewGame<DefaultGame>("Newer");
        EXPECT_EQ(AGame::Instance(), newer);
    }
    // The newer object is destroyed during the step and cannot be asked through its raw pointer
    // afterwards; the refs can still tell whether it lives.
    engine::Ref<DefaultGame> olderRef(older), newerRef(newer);
    driver.Step();
    EXPECT_TRUE(olderRef.IsAlive());
    EXPECT_FALSE(newerRef.IsAlive());
    EXPECT_EQ(AGame::Instance(), older);
    EXPECT_TRUE(AGame::HasInstance());
    // A current instance is not enough: the aggregator must still be found after the newer
    // object's teardown.
    EXPECT_NE(AGame::Service<IGlobalEventAggregator>(), nullptr);
}

TEST_F(Registry, WakeAnnouncesTheBootAndRegistersTheGlobalAggregator) {
    int boots = 0;
    struct Boots {
        int* count;
        void On() { ++*count; }
    } listener{&boots};
    // Added after the fixture's object has booted, so only the second boot is counted. The
    // listener has to stay in place while the first global object is destroyed.
    AGame::GameBootingStarted().AddListener(base::signals::Signal<>::Callback::Bind(&listener, &Boots::On));
    IGlobalEventAggregator* firstAggregator = AGame::Service<IGlobalEventAggregator>();
    ASSERT_NE(firstAggregator, nullptr);
    EXPECT_EQ(firstAggregator, AGame::GlobalEventAggregator());

    engine::Object::DestroyImmediate(game->GetSceneObject());
    NewGame<DefaultGame>("Next");
    EXPECT_EQ(boots, 1);
    ASSERT_NE(AGame::Service<IGlobalEventAggregator>(), nullptr);
    EXPECT_EQ(AGame::Service<IGlobalEventAggregator>(), AGame::GlobalEventAggregator());
}

TEST_F(Registry, DestroyedComponentServiceReadsAsNone) {
    auto* holder = engine::SceneObject::Create("Holder");
    auto* component = holder->AddComponent<engine::test::Recorder>("r", log);
    AGame::RegisterService<engine::test::Recorder>(component);
    EXPECT_EQ(AGame::Service<engine::test::Recorder>(), component);
    // Nobody unregisters the component, so the lookup itself has to notice that the stored object
    // is dead and answer null.
    engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(AGame::Service<engine::test::Recorder>(), nullptr);
    EXPECT_FALSE(AGame::IsServiceRegistered<engine::test::Recorder>());
}

TEST_F(Registry, ClearAllServicesDestroysComponentObjectsAndDropsTheRest) {
    auto* holder = engine::SceneObject::Create("Holder");
    auto* component = holder->AddComponent<engine::test::Recorder>("r", log);
    engine::Ref<engine::SceneObject> holderRef(holder);
    AGame::RegisterService<engine::test::Recorder>(component);
    auto shared = std::make_shared<Foo>("plain", log);
    // The registry becomes a second owner, so the count goes from 1 to 2, and clearing must bring
    // it back to 1.
    AGame::RegisterService<IFoo>(shared);
    EXPECT_EQ(shared.use_count(), 2);
    auto pending = AGame::WhenService<IBar>();

    AGame::ClearAllServices();
    EXPECT_FALSE(AGame::IsServiceRegistered<IFoo>());
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_TRUE(holderRef.IsAlive()) << "destroyed at the end of the frame";
    log.clear();
    driver.Step();
    EXPECT_FALSE(holderRef.IsAlive());
    // The recorder was given the same log, so the check looks for plain's update and not for an
    // empty log.
    EXPECT_TRUE(Only("Update:plain").empty());
    EXPECT_FALSE(pending->IsResolved());
    // Clearing drops services but not waiters: the promise handed out earlier still resolves with
    // the next IBar.
    Foo* bar = NewFoo("bar");
    AGame::RegisterService<IBar>(bar);
    EXPECT_TRUE(pending->IsResolved());
}

TEST_F(Registry, LogHeaderIsTheClassNameInBrackets) { EXPECT_EQ(game->LogHeader(), "[DefaultGame] "); }

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
