#pragma once
// Operations on reward trees: claimed flags, rolling lists of definitions, flattening and searching by
// type. Holders are looked through; a missing child list counts as empty.

#include "economy/rewards/IRewardInstanceHolder.h"
#include "economy/rewards/RewardDefinitionType.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace quarnis {

class RewardUtils {
public:
    using MultiRewardInstanceFactory = std::function<std::shared_ptr<MultiRewardInstance>()>;
    using DefinitionList = std::vector<std::shared_ptr<IRewardDefinition>>;

    // Clears the flags of every descendant (depth first) and then of the instance itself.
    static void ResetClaimedState(const std::shared_ptr<IRewardInstance>& instance);
    static std::shared_ptr<MultiRewardInstance> DefaultMultiRewardInstanceFactory();

    // One definition: its roll unwrapped. Several: the rolls that succeeded, in order, in one multi
    // instance from the factory. Nothing rolled: none when returnNullIfNoneGenerated, else an
    // EmptyRewardInstance. An empty list gives none.
    static std::shared_ptr<IRewardInstance> ToRewardInstance(const DefinitionList& definitions,
                                                             const MultiRewardInstanceFactory& factory,
                                                             bool returnNullIfNoneGenerated);
    static std::shared_ptr<IRewardInstance> ToRewardInstance(const DefinitionList& definitions,
                                                             bool returnNullIfNoneGenerated);
    // Appends the rolls that succeeded; the destination is made on the first success when none.
    static std::shared_ptr<RewardInstanceList> ToRewardInstanceList(const DefinitionList& definitions,
                                                                    std::shared_ptr<RewardInstanceList> destination);

    // The leaves of the tree, depth first (EmptyRewardInstance included); the destination is made when none.
    static std::shared_ptr<RewardInstanceList>
    FlattenRewardInstanceToList(const std::shared_ptr<IRewardInstance>& instance,
                                std::shared_ptr<RewardInstanceList> destination);
    // The tree without needless nesting: a single leaf itself, several leaves in a new multi instance,
    // nothing as a new EmptyRewardInstance.
    static std::shared_ptr<IRewardInstance> FlattenRewardInstance(const std::shared_ptr<IRewardInstance>& instance);
    // A holder's wrapped instance, repeatedly; none stays none.
    static std::shared_ptr<IRewardInstance> Unwrapped(std::shared_ptr<IRewardInstance> instance);
    // Visits the leaves FlattenRewardInstanceToList lists, in the same order, without making a list.
    template <class Visit>
    static void ForEachLeaf(const std::shared_ptr<IRewardInstance>& instance, const Visit& visit) {
        std::shared_ptr<IRewardInstance> node = Unwrapped(instance);
        if (!node) return;
        if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(node.get())) {
            if (const std::shared_ptr<RewardInstanceList>& children = multi->Rewards())
                for (const auto& child : *children) ForEachLeaf(child, visit);
            return;
        }
        visit(node);
    }

    // Every node of type T, children before their parent; the destination is made on the first match.
    template <class T>
    static std::shared_ptr<std::vector<std::shared_ptr<T>>>
    ExtractRewardInstanceType(const std::shared_ptr<IRewardInstance>& instance,
                              std::shared_ptr<std::vector<std::shared_ptr<T>>> destination) {
        Extract<T>(instance, -1, {}, destination);
        return destination;
    }
    // The same, descending into multi instances at most maxMultiRewardDepth levels (a holder's instance
    // is searched without limit).
    template <class T>
    static std::shared_ptr<std::vector<std::shared_ptr<T>>>
    ExtractRewardInstanceType(const std::shared_ptr<IRewardInstance>& instance, int maxMultiRewardDepth,
                              std::shared_ptr<std::vector<std::shared_ptr<T>>> destination) {
        Extract<T>(instance, maxMultiRewardDepth < 0 ? 0 : maxMultiRewardDepth, {}, destination);
        return destination;
    }
    // As the unlimited form, but multi instances (with a list) of the given types are skipped whole.
    template <class T>
    static std::shared_ptr<std::vector<std::shared_ptr<T>>>
    FilteredExtractRewardInstanceType(const std::shared_ptr<IRewardInstance>& instance,
                                      std::shared_ptr<std::vector<std::shared_ptr<T>>> destination,
                                      const std::vector<std::type_index>& types) {
        Extract<T>(instance, -1, types, destination);
        return destination;
    }

    template <class T>
    static RewardDefinitionTypeOf<T> RewardDefinitionType(std::shared_ptr<IRewardDefinition> definition, int maxDepth) {
        return RewardDefinitionTypeOf<T>(std::move(definition), maxDepth);
    }

private:
    // Whether the multi instance is of one of the types (by catalogue assignability or exact type).
    static bool IsOfAny(const IRewardInstance& instance, const std::vector<std::type_index>& types);

    // depth -1: unlimited.
    template <class T>
    static void Extract(const std::shared_ptr<IRewardInstance>& instance, int depth,
                        const std::vector<std::type_index>& skipped,
                        std::shared_ptr<std::vector<std::shared_ptr<T>>>& destination) {
        if (!instance) return;
        if (const auto* holder = dynamic_cast<const IRewardInstanceHolder*>(instance.get()))
            Extract<T>(holder->RewardInstance(), -1, skipped, destination);
        if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(instance.get())) {
            const std::shared_ptr<RewardInstanceList>& children = multi->Rewards();
            if (children && !skipped.empty() && IsOfAny(*instance, skipped)) return;
            if (children && depth != 0) {
                // The count is read again before every step: a search may add to the list.
                for (std::size_t i = 0; i < children->size(); ++i)
                    Extract<T>((*children)[i], depth < 0 ? -1 : depth - 1, skipped, destination);
            }
        }
        if (auto match = std::dynamic_pointer_cast<T>(instance)) {
            if (!destination) destination = std::make_shared<std::vector<std::shared_ptr<T>>>();
            destination->push_back(std::move(match));
        }
    }
};

} // namespace quarnis
