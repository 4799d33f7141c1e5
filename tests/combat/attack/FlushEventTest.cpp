/*
 * Registers small handlers with a static event, invokes it and compares the names they write to a
 * shared log. Handlers stay registered across invocations until they remove themselves or the
 * engine's statics are reset.
 */
#include "combat/attack/FlushEvent.h"

#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

// A projectile's view of the event: it ends once and leaves the event as it ends.
struct Flushed {
    std::vector<std::string>* log;
    std::string name;
    bool leaveWhenFlushed = true;
    // Builds a new handler at each call. Removal still works, because handlers bound to the same
    // object and method count as equal.
    FlushEvent::Handler Handler() { return FlushEvent::Handler::Bind(this, &Flushed::Flush); }
    void Flush() {
        log->push_back(name);
        // Changes the handler list in the middle of an invocation; the handlers after this one
        // must still be reached.
        if (leaveWhenFlushed) FlushEvent::RemoveFlushBullets(Handler());
    }
};

class FlushEventTest : public testing::Test {
protected:
    // Handlers point at locals of the test body, which are gone by now, so none may stay
    // registered for the next test.
    ~FlushEventTest() override { engine::Statics::ResetAll(); }
    std::vector<std::string> log;
};

TEST_F(FlushEventTest, ReachesEveryHandlerOnceAndHandlersMayLeaveWhileItRuns) {
    Flushed a{&log, "a"}, b{&log, "b"}, c{&log, "c", false};
    FlushEvent::AddFlushBullets(a.Handler());
    FlushEvent::AddFlushBullets(b.Handler());
    // Added twice, as a projectile re-spawned without ending would: still one call.
    FlushEvent::AddFlushBullets(c.Handler());
    FlushEvent::AddFlushBullets(c.Handler());
    FlushEvent::InvokeFlushEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    FlushEvent::InvokeFlushEvent();
    EXPECT_EQ(log, std::vector<std::string>{"c"}) << "a and b left when they were flushed";
    FlushEvent::RemoveFlushBullets(c.Handler());
    log.clear();
    FlushEvent::InvokeFlushEvent();
    EXPECT_TRUE(log.empty());
}

TEST_F(FlushEventTest, HandlersGoWithTheEnginesStatics) {
    Flushed a{&log, "a", false};
    FlushEvent::AddFlushBullets(a.Handler());
    engine::Statics::ResetAll();
    FlushEvent::InvokeFlushEvent();
    EXPECT_TRUE(log.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
