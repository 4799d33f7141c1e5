/*
 * Lets a test build a reward tree, run the code under test and then read what happened from public
 * counters, flags and lists. The claimed flag links the parts: the builders preset it, the claimer
 * checks and sets it, and a leaf's copy carries it along.
 */
#pragma once
// Small stand-ins for the reward tests: a tagged leaf, a definition that rolls one, and a claimer that
// grants the leaves of one tag and counts what it granted.

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/ARewardClaimerOf.h"
#include "economy/rewards/IRewardInstanceHolder.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/ARewardInstance.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

class TestLeaf : public ARewardInstance {
public:
    explicit TestLeaf(std::string tag = "") : tag(std::move(tag)) {}
    // Copies the tag and the claimed flag whatever the argument says; the copy is a separate
    // object, so claiming it leaves the source as it was.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<TestLeaf>(tag);
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }
    std::string tag;
};

// By default it passes without a chance. Clearing yields simulates a roll that gives nothing.
class LeafDefinition : public ARandomRewardDefinition {
public:
    explicit LeafDefinition(std::string tag = "leaf", RandomMode mode = RandomMode::WithoutRandom,
                            float probability = 1.0f)
        : ARandomRewardDefinition(mode, probability), tag(std::move(tag)) {}
    std::shared_ptr<IRewardInstance> GetRewardInstance() override {
        // Counted before the result is chosen, so null rolls count too, while a definition stopped
        // by its chance check adds nothing.
        ++rolls;
        return yields ? std::make_shared<TestLeaf>(tag) : nullptr;
    }
    std::string tag;
    bool yields = true;
    int rolls = 0;
};

class TestHolder : public ARewardInstance, public IRewardInstanceHolder {
public:
    explicit TestHolder(std::shared_ptr<IRewardInstance> wrapped) : wrapped(std::move(wrapped)) {}
    // The copy shares the wrapped reward and does not take over the claimed flag.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override { return std::make_shared<TestHolder>(wrapped); }
    std::shared_ptr<IRewardInstance> RewardInstance() const override { return wrapped; }
    std::shared_ptr<IRewardInstance> wrapped;
};

// Grants unclaimed TestLeaf instances of its tag.
class TagClaimer : public ARewardClaimerOf<TestLeaf> {
public:
    explicit TagClaimer(std::string tag) : tag(std::move(tag)) {}
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& reward) override {
        // Both query methods add to the same counter, so it shows whether the claimer was
        // consulted at all.
        ++asked;
        std::shared_ptr<TestLeaf> leaf;
        // Looks at type and tag only: a claimed leaf still answers true here, though TryClaim
        // refuses it.
        return TryCastToTargetInstance(reward, leaf) && leaf->tag == tag;
    }
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override {
        ++asked;
        std::shared_ptr<TestLeaf> leaf;
        // The cast must come first, because leaf is set only when it succeeds. The claimed check
        // keeps a second claim from granting the same leaf again.
        if (!TryCastToTargetInstance(reward, leaf) || leaf->tag != tag || leaf->IsClaimed()) return false;
        leaf->SetIsClaimed(true);
        granted.push_back(leaf);
        return true;
    }
    void Dispose() override { disposed = true; }

    std::string tag;
    int asked = 0;
    bool disposed = false;
    std::vector<std::shared_ptr<TestLeaf>> granted;
};

// Returns the concrete type, so tests can read the tag and flag without a cast.
inline std::shared_ptr<TestLeaf> Leaf(const std::string& tag, bool claimed = false) {
    auto leaf = std::make_shared<TestLeaf>(tag);
    leaf->SetIsClaimed(claimed);
    return leaf;
}

// The list is new but the children are shared, so a test can keep a pointer to a child and watch
// its flag.
inline std::shared_ptr<MultiRewardInstance> Multi(RewardInstanceList children, bool claimed = false) {
    auto multi = std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(std::move(children)));
    multi->SetIsClaimed(claimed);
    return multi;
}

} // namespace quarnis::test
