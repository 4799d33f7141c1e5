/*
 * Checks who hears of a collision's start. The collision is built by hand and given straight to
 * RaiseCollisionEnter, so no physics step takes part, and the listeners write to one shared log
 * that shows both who was called and in which order.
 */
#include "engine/physics/Collision.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class Listener : public ScriptBehaviour, public ICollisionEnterHandler {
public:
    Listener(std::string tag, EventLog& log) : _tag(std::move(tag)), _log(log) {}
    void OnCollisionEnter(const Collision& collision) override {
        // The contact count in the entry shows that the record itself arrived.
        _log.push_back(_tag + ":" + std::to_string(collision.contacts.size()));
    }

private:
    std::string _tag;
    EventLog& _log;
};

using CollisionEventsTest = EngineTest;

TEST_F(CollisionEventsTest, TheStartReachesTheEnabledHandlersOfAnActiveObjectInOrder) {
    EventLog log;
    SceneObject* object = SceneObject::Create("Crate");
    object->AddComponent<Listener>("first", log);
    object->AddComponent<Listener>("off", log)->SetEnabled(false);
    object->AddComponent<Listener>("second", log);
    Collision collision;
    collision.contacts.push_back({Vector3(1, 0, 0), Vector3(0, 1, 0)});

    CollisionEvents::RaiseCollisionEnter(*object, collision);
    object->SetActive(false);
    // Raised on an inactive object, this must add nothing; the single comparison below covers both
    // calls.
    CollisionEvents::RaiseCollisionEnter(*object, collision);
    EXPECT_EQ(log, (EventLog{"first:1", "second:1"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
