/*
 * Rolls lists of definitions into rewards and walks or flattens the resulting trees. Both
 * flattening functions strip holders through Unwrapped and gather leaves through ForEachLeaf, so
 * they agree on what a leaf is and on its order. Rolling skips null definitions and failed rolls,
 * and creates its container only once something has succeeded.
 */
#include "economy/rewards/RewardUtils.h"

#include "economy/rewards/EmptyRewardInstance.h"

#include "base/runtime/TypeCatalogue.h"

namespace quarnis {

namespace {

void AppendLeaves(const std::shared_ptr<IRewardInstance>& instance, RewardInstanceList& leaves) {
    RewardUtils::ForEachLeaf(instance, [&](const std::shared_ptr<IRewardInstance>& leaf) { leaves.push_back(leaf); });
}

} // namespace

std::shared_ptr<IRewardInstance> RewardUtils::Unwrapped(std::shared_ptr<IRewardInstance> instance) {
    while (const auto* holder = dynamic_cast<const IRewardInstanceHolder*>(instance.get())) {
        // An owning copy is needed: the assignment below may destroy the holder this pointer was
        // read from.
        std::shared_ptr<IRewardInstance> wrapped = holder->RewardInstance();
        if (wrapped == instance) break; // a holder of itself ends the walk
        instance = std::move(wrapped);
    }
    return instance;
}

void RewardUtils::ResetClaimedState(const std::shared_ptr<IRewardInstance>& instance) {
    // The recursion passes child entries on unchecked, so null children end here.
    if (!instance) return;
    if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(instance.get())) {
        if (const std::shared_ptr<RewardInstanceList>& children = multi->Rewards())
            for (const auto& child : *children) ResetClaimedState(child);
    }
    instance->SetIsClaimed(false);
}

std::shared_ptr<MultiRewardInstance> RewardUtils::DefaultMultiRewardInstanceFactory() {
    return std::make_shared<MultiRewardInstance>();
}

std::shared_ptr<IRewardInstance> RewardUtils::ToRewardInstance(const DefinitionList& definitions,
                                                               const MultiRewardInstanceFactory& factory,
                                                               bool returnNullIfNoneGenerated) {
    if (definitions.empty()) return nullptr;
    const auto nothing = [returnNullIfNoneGenerated]() -> std::shared_ptr<IRewardInstance> {
        if (returnNullIfNoneGenerated) return nullptr;
        return std::make_shared<EmptyRewardInstance>();
    };
    std::shared_ptr<IRewardInstance> reward;
    if (definitions.size() == 1) {
        // A single definition bypasses the factory, so callers cannot count on getting a multi
        // instance back.
        if (definitions.front() && definitions.front()->TryCreateReward(reward)) return reward;
        return nothing();
    }
    std::shared_ptr<MultiRewardInstance> result;
    for (const auto& definition : definitions) {
        if (!definition || !definition->TryCreateReward(reward)) continue;
        // Made on the first success, so the factory is not called when nothing rolls; an empty
        // factory falls back to the default one. If only the second of three definitions succeeds,
        // the result is still a multi instance, with one child.
        if (!result) result = factory ? factory() : DefaultMultiRewardInstanceFactory();
        result->AddReward(std::move(reward));
    }
    if (result) return result;
    return nothing();
}

std::shared_ptr<IRewardInstance> RewardUtils::ToRewardInstance(const DefinitionList& definitions,
                                                               bool returnNullIfNoneGenerated) {
    return ToRewardInstance(definitions, &DefaultMultiRewardInstanceFactory, returnNullIfNoneGenerated);
}

std::shared_ptr<RewardInstanceList> RewardUtils::ToRewardInstanceList(const DefinitionList& definitions,
                                                                      std::shared_ptr<RewardInstanceList> destination) {
    if (definitions.empty()) return destination;
    std::shared_ptr<IRewardInstance> reward;
    for (const auto& definition : definitions) {
        if (!definition || !definition->TryCreateReward(reward)) continue;
        if (!destination) {
            destination = std::make_shared<RewardInstanceList>();
            // Only a capacity hint: one slot for a single definition, otherwise four, and the list
            // grows past that when more rolls succeed.
            destination->reserve(definitions.size() == 1 ? 1 : 4);
        }
        destination->push_back(std::move(reward));
    }
    // Still null when no destination was passed and no roll succeeded, so callers must check it.
    return destination;
}

std::shared_ptr<RewardInstanceList>
RewardUtils::FlattenRewardInstanceToList(const std::shared_ptr<IRewardInstance>& instance,
                                         std::shared_ptr<RewardInstanceList> destination) {
    // Made before the walk, so unlike ToRewardInstanceList this returns a list even for a null
    // instance.
    if (!destination) destination = std::make_shared<RewardInstanceList>();
    AppendLeaves(instance, *destination);
    return destination;
}

std::shared_ptr<IRewardInstance> RewardUtils::FlattenRewardInstance(const std::shared_ptr<IRewardInstance>& instance) {
    std::shared_ptr<IRewardInstance> node = RewardUtils::Unwrapped(instance);
    // Each pass peels one multi instance that has a single child. A multi instance holding a
    // holder of another multi instance with the one leaf A takes two passes and returns A itself.
    while (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(node.get())) {
        const std::shared_ptr<RewardInstanceList>& children = multi->Rewards();
        if (!children || children->empty()) return std::make_shared<EmptyRewardInstance>();
        if (children->size() == 1) {
            // This may release the old node, so multi and children must not be used after the
            // assignment.
            node = RewardUtils::Unwrapped(children->front());
            continue;
        }
        RewardInstanceList leaves;
        // Children A and a nested multi instance of B and C become the flat list A, B, C. The
        // leaves are shared with the source tree, not copied, so a claimed flag set on one shows
        // in both.
        for (const auto& child : *children) AppendLeaves(child, leaves);
        // Several children can still give no leaves: null entries and nested multi instances
        // without children add nothing.
        if (leaves.empty()) return std::make_shared<EmptyRewardInstance>();
        if (leaves.size() == 1) return leaves.front();
        return std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(std::move(leaves)));
    }
    // A null instance skips the loop and comes back as null, not as an EmptyRewardInstance.
    return node;
}

bool RewardUtils::IsOfAny(const IRewardInstance& instance, const std::vector<std::type_index>& types) {
    const std::type_index type = typeid(instance);
    // The exact comparison comes first, so a type matches itself without asking the catalogue; the
    // catalogue then covers listed base types and interfaces.
    for (const std::type_index& skipped : types)
        if (skipped == type || base::runtime::TypeCatalogue::IsAssignableFrom(skipped, type)) return true;
    return false;
}

} // namespace quarnis
