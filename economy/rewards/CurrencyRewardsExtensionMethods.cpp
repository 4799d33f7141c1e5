/*
 * Turns currency amounts and definitions into reward leaves, and finds, sums, multiplies and
 * animates the currency leaves of reward trees. Sums run through AddAmount or AddLeaf into
 * AddValueTyped, which writes a leaf only when value type and currency both match. A leaf's change
 * entry is separate from its value: the merging methods move it through MoveEntryBy or
 * MergeEntries, while ExtractAndSumUp leaves it alone. The flattening methods work on a copy;
 * extraction with summing, multiplying and merging into a total write to the tree they are given.
 */
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/RewardUtils.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyPocketChangeEntry.h"

#include "economy/records/CurrencyChange.h"
#include "economy/records/IRewardDefinition.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quarnis {

namespace {

// The int sum held at the int range's ends rather than wrapped.
int SaturatingAdd(int a, int b) {
    // Adding in 64 bits keeps the sum exact before it is clamped: 2147483647 + 1 gives 2147483648
    // here and is returned as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// Same name as the int version so that the templates below can call it for either value type; a
// double sum is not clamped.
double SaturatingAdd(double a, double b) { return a + b; }

// True for the two concrete leaf classes only. Callers rely on this before they static cast a node
// to ACurrencyRewardInstance, so widening the test means checking those casts.
bool IsLeaf(const IRewardInstance& node) {
    return dynamic_cast<const CurrencyIntRewardInstance*>(&node) != nullptr ||
           dynamic_cast<const CurrencyDoubleRewardInstance*>(&node) != nullptr;
}

template <class T>
bool AddValueTyped(ICurrencyRewardInstance& target, const std::shared_ptr<ABaseCurrencyDefinition>& currency, T add) {
    // The cast fails when the target holds the other value type, so an int is never added to a
    // double leaf. The result tells whether the target was changed.
    auto* typed = dynamic_cast<CurrencyRewardInstance<T>*>(&target);
    if (!typed || typed->CurrencyDefinition() != currency) return false;
    typed->SetValue(currency, SaturatingAdd(typed->Value(), add));
    return true;
}

// The target's amount plus the amount: a leaf and an amount of the same value type and currency add,
// any other pair leaves the target as it is (as an amount's own Add does).
void AddAmount(ICurrencyRewardInstance& target, const ICurrencyAmount& amount) {
    // The amount's value type picks the branch, and AddValueTyped then checks the target against
    // it. An amount that is neither int nor double changes nothing.
    if (const auto* i = dynamic_cast<const CurrencyAmount<int>*>(&amount)) {
        AddValueTyped<int>(target, i->CurrencyDefinition(), i->Value());
    } else if (const auto* d = dynamic_cast<const CurrencyAmount<double>*>(&amount)) {
        AddValueTyped<double>(target, d->CurrencyDefinition(), d->Value());
    }
}
// The same from another leaf, without building amounts.
void AddLeaf(ICurrencyRewardInstance& target, const ICurrencyRewardInstance& source) {
    if (const auto* i = dynamic_cast<const CurrencyRewardInstance<int>*>(&source)) {
        AddValueTyped<int>(target, i->CurrencyDefinition(), i->Value());
    } else if (const auto* d = dynamic_cast<const CurrencyRewardInstance<double>*>(&source)) {
        AddValueTyped<double>(target, d->CurrencyDefinition(), d->Value());
    } else if (auto amount = source.CurrencyAmount()) {
        AddAmount(target, *amount);
    }
}

template <class T>
std::shared_ptr<IUpdateCurrencyDisplayValue> MovedEntry(const CurrencyPocketChangeEntry<T>& entry, T delta, T current) {
    // Builds a new entry for the same pocket instead of changing the old one, because copies of a
    // leaf share the handle object and would otherwise change with it.
    return std::make_shared<CurrencyPocketChangeEntry<T>>(CurrencyChange<T>(delta, current), entry.TypedPocket());
}

// A change entry of value type T moved up by the value.
template <class T>
bool MoveEntryBy(ICurrencyRewardInstance& leaf, T value) {
    // No entry, or one of the other value type, yields null and the leaf keeps what it has.
    const auto* entry = dynamic_cast<const CurrencyPocketChangeEntry<T>*>(leaf.UpdateCurrencyDisplayValue().get());
    if (!entry) return false;
    const CurrencyChange<T>& change = entry->CurrencyChange();
    // Change and resulting value move together so that they still describe one step: an entry of
    // delta 5 and current value 105, moved by 3, becomes delta 8 and current value 108.
    leaf.SetUpdateCurrencyDisplayValue(
        MovedEntry<T>(*entry, SaturatingAdd(change.ChangeDelta, value), SaturatingAdd(change.CurrentValue, value)));
    return true;
}

template <class T>
bool MergeEntries(ICurrencyRewardInstance& target, const ICurrencyRewardInstance& source) {
    // Both sides must carry an entry of the same value type; if one lacks it, the target's entry
    // stays as it was and the result is false.
    const auto* mine = dynamic_cast<const CurrencyPocketChangeEntry<T>*>(target.UpdateCurrencyDisplayValue().get());
    const auto* theirs = dynamic_cast<const CurrencyPocketChangeEntry<T>*>(source.UpdateCurrencyDisplayValue().get());
    if (!mine || !theirs) return false;
    const T delta = theirs->CurrencyChange().ChangeDelta;
    // Only the source's delta is used, its current value is ignored. Target 5 up to 105 merged
    // with source delta 3 gives 8 up to 108.
    target.SetUpdateCurrencyDisplayValue(MovedEntry<T>(*mine, SaturatingAdd(mine->CurrencyChange().ChangeDelta, delta),
                                                       SaturatingAdd(mine->CurrencyChange().CurrentValue, delta)));
    return true;
}

// Depth first in child order. Null nodes, missing child lists and rewards that are not int or
// double leaves are passed over without a visit.
template <class Visit>
void EachLeaf(const std::shared_ptr<IRewardInstance>& instance, const Visit& visit) {
    if (!instance) return;
    if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(instance.get())) {
        if (multi->Rewards())
            for (const auto& child : *multi->Rewards()) EachLeaf(child, visit);
        return;
    }
    // The static cast relies on the IsLeaf test just before it.
    if (IsLeaf(*instance)) visit(std::static_pointer_cast<ACurrencyRewardInstance>(instance));
}

// Returns whether the node ends claimed (only tracked when marking).
bool ExtractAndSumUp(const std::shared_ptr<IRewardInstance>& instance, bool markAsClaimed,
                     std::shared_ptr<CurrencyRewardsExtensionMethods::CurrencyLeafList>& destination) {
    // An empty place holds nothing to claim.
    if (!instance) return true;
    // Multi instances are handled after their children, since their own mark depends on what the
    // children report.
    if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(instance.get())) {
        bool allClaimed = true;
        // A missing list counts as empty: the multi instance is marked.
        if (multi->Rewards())
            for (const auto& child : *multi->Rewards()) {
                // The recursive call stands on its own line so that it runs for every child;
                // placed behind the && it would be skipped after the first unclaimed one, and
                // later leaves would be neither summed nor marked.
                const bool claimed = ExtractAndSumUp(child, markAsClaimed, destination);
                allClaimed = allClaimed && claimed;
            }
        // One unclaimed child, such as an item reward, keeps the multi instance from being marked.
        // Without marking, the flag is only read.
        if (markAsClaimed && allClaimed) instance->SetIsClaimed(true);
        return instance->IsClaimed();
    }
    // Rewards other than int and double leaves are not marked here; they report the flag they
    // already have.
    if (!IsLeaf(*instance)) return instance->IsClaimed();
    auto leaf = std::static_pointer_cast<ACurrencyRewardInstance>(instance);
    // Marked before the summing, so a leaf that is merged into an earlier one is marked as well.
    if (markAsClaimed) leaf->SetIsClaimed(true);
    if (!destination) {
        destination = std::make_shared<CurrencyRewardsExtensionMethods::CurrencyLeafList>();
        // The list holds the tree's own leaf, not a copy, so later sums written through the list
        // show up in the tree.
        destination->push_back(leaf);
        return leaf->IsClaimed();
    }
    // Value type is part of the key because AddLeaf ignores a pair of different types; matching on
    // currency alone would lose the value.
    const bool isInt = dynamic_cast<const CurrencyIntRewardInstance*>(leaf.get()) != nullptr;
    for (const auto& element : *destination) {
        const bool elementIsInt = dynamic_cast<const CurrencyIntRewardInstance*>(element.get()) != nullptr;
        if (elementIsInt == isInt && element->CurrencyDefinition() == leaf->CurrencyDefinition()) {
            // The first leaf takes the total while the merged one keeps its value: leaves of 5 and
            // 3 give one listed leaf of 8, and the tree then reads 8 and 3. Summing the same tree
            // again would start from those.
            AddLeaf(*element, *leaf);
            return leaf->IsClaimed();
        }
    }
    destination->push_back(leaf);
    return leaf->IsClaimed();
}

// Gathers the leaves to multiply as raw pointers, which the tree keeps alive. Unlike EachLeaf it
// takes every ACurrencyRewardInstance, not just the int and double classes.
void CollectMultiplied(const std::shared_ptr<IRewardInstance>& instance, bool nested, bool top,
                       std::vector<ACurrencyRewardInstance*>& leaves) {
    if (!instance) return;
    if (auto* leaf = dynamic_cast<ACurrencyRewardInstance*>(instance.get())) {
        leaves.push_back(leaf);
        return;
    }
    const auto* multi = dynamic_cast<const IMultiRewardInstance*>(instance.get());
    // The top flag lets the outermost multi instance open even when nested ones are not asked for;
    // the recursion passes false, so a multi instance inside it is then skipped whole.
    if (!multi || !multi->Rewards() || (!top && !nested)) return;
    for (const auto& child : *multi->Rewards()) CollectMultiplied(child, nested, false, leaves);
}

} // namespace

std::shared_ptr<CurrencyIntRewardInstance>
CurrencyRewardsExtensionMethods::ToRewardInstance(const CurrencyAmountInt& amount) {
    return std::make_shared<CurrencyIntRewardInstance>(amount);
}

std::shared_ptr<CurrencyDoubleRewardInstance>
CurrencyRewardsExtensionMethods::ToRewardInstance(const CurrencyAmountDouble& amount) {
    return std::make_shared<CurrencyDoubleRewardInstance>(amount);
}

std::shared_ptr<IRewardInstance> CurrencyRewardsExtensionMethods::ToRewardInstance(const ICurrencyAmount* amount) {
    // A null amount fails both casts and ends in the null result.
    if (const auto* d = dynamic_cast<const CurrencyAmount<double>*>(amount))
        return std::make_shared<CurrencyDoubleRewardInstance>(*d);
    if (const auto* i = dynamic_cast<const CurrencyAmount<int>*>(amount))
        return std::make_shared<CurrencyIntRewardInstance>(*i);
    return nullptr;
}

std::shared_ptr<IRewardInstance>
CurrencyRewardsExtensionMethods::ToRewardInstance(const std::shared_ptr<ICurrencyRewardDefinition>& definition) {
    // The two interfaces are unrelated by static type, so this is a cast across the object. A null
    // definition, or one that cannot be rolled, gives null.
    auto* roll = dynamic_cast<IRewardDefinition*>(definition.get());
    return roll ? roll->CreateReward(false) : nullptr;
}

std::shared_ptr<IRewardInstance> CurrencyRewardsExtensionMethods::ToRewardInstance(const DefinitionList& definitions) {
    if (definitions.empty()) return nullptr;
    // A single definition returns its bare roll without a multi instance around it.
    if (definitions.size() == 1) return ToRewardInstance(definitions.front());
    return ToRewardInstanceAppend(definitions, nullptr);
}

std::shared_ptr<MultiRewardInstance>
CurrencyRewardsExtensionMethods::ToRewardInstanceAppend(const DefinitionList& definitions,
                                                        std::shared_ptr<MultiRewardInstance> multi) {
    // The empty test comes first, so null is returned even when a multi instance was passed in; a
    // caller that wants to keep it must hold its own pointer.
    if (definitions.empty()) return nullptr;
    if (!multi) multi = std::make_shared<MultiRewardInstance>();
    for (const auto& definition : definitions) multi->AddReward(ToRewardInstance(definition));
    return multi;
}

// The destination pointer is a copy, so a list made here reaches the caller only through the
// return value. That is null when none was passed and no leaf was found.
std::shared_ptr<CurrencyRewardsExtensionMethods::CurrencyList>
CurrencyRewardsExtensionMethods::ExtractCurrencyDefinitions(const std::shared_ptr<IRewardInstance>& instance,
                                                            std::shared_ptr<CurrencyList> destination) {
    EachLeaf(instance, [&](const std::shared_ptr<ACurrencyRewardInstance>& leaf) {
        if (!destination) destination = std::make_shared<CurrencyList>();
        destination->push_back(leaf->CurrencyDefinition());
    });
    return destination;
}

std::shared_ptr<CurrencyRewardsExtensionMethods::CurrencyLeafList>
CurrencyRewardsExtensionMethods::ExtractAndSumUpCurrencyInstances(const std::shared_ptr<IRewardInstance>& instance,
                                                                  bool markAsClaimed,
                                                                  std::shared_ptr<CurrencyLeafList> destination) {
    // The top node's claimed state is dropped; what matters is the list, which the walk creates
    // through the reference when the first leaf turns up.
    ExtractAndSumUp(instance, markAsClaimed, destination);
    return destination;
}

std::shared_ptr<CurrencyRewardsExtensionMethods::CurrencyLeafList>
CurrencyRewardsExtensionMethods::ExtractSpecificCurrencyRewards(const std::shared_ptr<IRewardInstance>& instance,
                                                                const CurrencyList& search,
                                                                std::shared_ptr<CurrencyLeafList> destination) {
    EachLeaf(instance, [&](const std::shared_ptr<ACurrencyRewardInstance>& leaf) {
        // The search list is not left after a hit: a currency named twice in it adds the same leaf
        // twice.
        for (const auto& currency : search) {
            if (currency != leaf->CurrencyDefinition()) continue;
            if (!destination) destination = std::make_shared<CurrencyLeafList>();
            destination->push_back(leaf);
        }
    });
    return destination;
}

std::shared_ptr<ACurrencyRewardInstance> CurrencyRewardsExtensionMethods::ExtractCurrencyRewardInstance(
    const std::shared_ptr<IRewardInstance>& instance, const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    // Matching on IsLeaf is what makes the static cast valid; it also passes over currency leaves
    // of other classes.
    return std::static_pointer_cast<ACurrencyRewardInstance>(
        FindFirst(instance, currency, [](const IRewardInstance& node) { return IsLeaf(node); }));
}

bool CurrencyRewardsExtensionMethods::TryExtractCurrencyRewardInstance(
    const std::shared_ptr<IRewardInstance>& instance, const std::shared_ptr<ABaseCurrencyDefinition>& currency,
    std::shared_ptr<ICurrencyRewardInstance>& leaf) {
    // Accepts every currency leaf class, since FindFirst already requires the interface and the
    // match adds no condition. The output is overwritten with null on failure.
    leaf = std::dynamic_pointer_cast<ICurrencyRewardInstance>(
        FindFirst(instance, currency, [](const IRewardInstance&) { return true; }));
    return leaf != nullptr;
}

void CurrencyRewardsExtensionMethods::AddOrSumUpCurrencyReward(MultiRewardInstance& multi,
                                                               const ICurrencyAmount* amount) {
    // Checked before anything is read or changed, so a failed call leaves the multi instance as it
    // was.
    if (!amount) throw std::invalid_argument("Value cannot be null. (Parameter 'amount')");
    const std::shared_ptr<ABaseCurrencyDefinition>& currency = amount->CurrencyDefinition();
    ICurrencyRewardInstance* leaf = nullptr;
    // FindFirst takes a shared pointer, and the multi instance is only a reference here, so the
    // search starts at each child in turn.
    if (multi.Rewards())
        for (const auto& child : *multi.Rewards()) {
            // The total's own children are searched depth first, as the tree search does.
            auto found = FindFirst(child, currency, [](const IRewardInstance&) { return true; });
            if (found) {
                leaf = dynamic_cast<ICurrencyRewardInstance*>(found.get());
                break;
            }
        }
    if (!leaf) {
        // The new leaf is built from the amount alone and so starts without a change entry.
        multi.AddReward(ToRewardInstance(amount));
        return;
    }
    AddAmount(*leaf, *amount);
    // The leaf's value is already updated; this moves the displayed change by the same step. A
    // leaf without an entry of this value type is left alone.
    if (const auto* i = dynamic_cast<const CurrencyAmount<int>*>(amount)) {
        MoveEntryBy<int>(*leaf, i->Value());
    } else if (const auto* d = dynamic_cast<const CurrencyAmount<double>*>(amount)) {
        MoveEntryBy<double>(*leaf, d->Value());
    }
}

bool CurrencyRewardsExtensionMethods::TrySumUp(ICurrencyRewardInstance& target, const ICurrencyRewardInstance& source) {
    if (target.CurrencyDefinition() != source.CurrencyDefinition()) return false;
    AddLeaf(target, source);
    // An entry has one value type, so the double merge is tried only when the int merge did not
    // apply. Neither applying still counts as summed up.
    if (!MergeEntries<int>(target, source)) MergeEntries<double>(target, source);
    return true;
}

void CurrencyRewardsExtensionMethods::SumUpCurrencyRewardInstances(RewardInstanceList* list) {
    // Also keeps size() - 1 from wrapping around on an empty list.
    if (!list || list->size() < 2) return;
    // Runs from the back so that an erase shifts only places already visited. Leaves A 5, B 2, A
    // 3: the last is added to the first, giving A 8, B 2. Stopping at 1 keeps the unsigned index
    // from wrapping, and the first element has nothing earlier to join.
    for (std::size_t k = list->size() - 1; k >= 1; --k) {
        const auto* element = dynamic_cast<const ICurrencyRewardInstance*>((*list)[k].get());
        // Null elements and other rewards fail the cast and stay in place.
        if (!element) continue;
        for (std::size_t earlier = 0; earlier < k; ++earlier) {
            auto* target = dynamic_cast<ICurrencyRewardInstance*>((*list)[earlier].get());
            // The first earlier match takes the value, which is how each total ends up at its
            // currency's first position.
            if (target && TrySumUp(*target, *element)) {
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
    }
}

std::shared_ptr<RewardInstanceList>
CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrenciesToList(const std::shared_ptr<IRewardInstance>& instance) {
    // Summing writes into the leaves, so the copy is what keeps the caller's tree unchanged.
    auto list = RewardUtils::FlattenRewardInstanceToList(instance ? instance->GetCopy(false) : nullptr, nullptr);
    if (!list) return std::make_shared<RewardInstanceList>();
    SumUpCurrencyRewardInstances(list.get());
    return list;
}

std::shared_ptr<IRewardInstance>
CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(const std::shared_ptr<IRewardInstance>& instance) {
    auto list = FlattenAndSimplifyCurrenciesToList(instance);
    // The list is never null here, as its maker returns an empty one instead.
    if (list->size() == 1) return list->front();
    if (list->empty()) return std::make_shared<EmptyRewardInstance>();
    return std::make_shared<MultiRewardInstance>(list);
}

void CurrencyRewardsExtensionMethods::SimplifyAndAdd(MultiRewardInstance& total,
                                                     const std::shared_ptr<IRewardInstance>& reward) {
    if (!reward || dynamic_cast<const EmptyRewardInstance*>(reward.get())) return;
    // Walked in place: merging a room's loot makes no list.
    RewardUtils::ForEachLeaf(reward, [&total](const std::shared_ptr<IRewardInstance>& leaf) {
        // Each leaf's own state decides, not that of the multi instance around it.
        const bool claimed = leaf->IsClaimed();
        if (const auto* i = dynamic_cast<const CurrencyRewardInstance<int>*>(leaf.get())) {
            // Amounts of 0 or less are dropped before the merge, so they neither add an entry nor
            // touch the total's claimed flag.
            if (i->Value() > 0)
                AddOrSumUpCurrencyLeaf(total, CurrencyAmountInt(i->CurrencyDefinition(), i->Value()), claimed);
        } else if (const auto* d = dynamic_cast<const CurrencyRewardInstance<double>*>(leaf.get())) {
            if (d->Value() > 0)
                AddOrSumUpCurrencyLeaf(total, CurrencyAmountDouble(d->CurrencyDefinition(), d->Value()), claimed);
        } else if (const auto* other = dynamic_cast<const ICurrencyRewardInstance*>(leaf.get())) {
            auto amount = other->CurrencyAmount();
            // Without a typed value, the sign is found by comparing the amount with itself times
            // 0.
            if (amount && amount->CompareTo(amount->Multiply(0).get()) > 0)
                AddOrSumUpCurrencyLeaf(total, *amount, claimed);
        } else {
            total.AddReward(leaf);
            // An unclaimed reward clears the total's flag; a claimed one leaves it as it stands.
            if (!claimed) total.SetIsClaimed(false);
        }
    });
}

void CurrencyRewardsExtensionMethods::AddOrSumUpCurrencyLeaf(MultiRewardInstance& total, const ICurrencyAmount& amount,
                                                             bool claimed) {
    // A granted amount and one still to grant cannot share a leaf: the first would be granted again,
    // or the second never.
    ICurrencyRewardInstance* leaf = nullptr;
    if (total.Rewards())
        for (const auto& child : *total.Rewards()) {
            // The claimed state is part of the match. With a claimed leaf of 5 in the total, an
            // unclaimed 3 gets its own leaf, and a further unclaimed 2 raises that one to 5.
            auto found = FindFirst(child, amount.CurrencyDefinition(),
                                   [claimed](const IRewardInstance& r) { return r.IsClaimed() == claimed; });
            if (found) {
                leaf = dynamic_cast<ICurrencyRewardInstance*>(found.get());
                break;
            }
        }
    if (!leaf) {
        std::shared_ptr<IRewardInstance> added = ToRewardInstance(&amount);
        // Set before the next statement moves the pointer away.
        if (added) added->SetIsClaimed(claimed);
        total.AddReward(std::move(added));
    } else {
        AddAmount(*leaf, amount);
        if (const auto* i = dynamic_cast<const CurrencyAmount<int>*>(&amount)) {
            MoveEntryBy<int>(*leaf, i->Value());
        } else if (const auto* d = dynamic_cast<const CurrencyAmount<double>*>(&amount)) {
            MoveEntryBy<double>(*leaf, d->Value());
        }
    }
    if (!claimed) total.SetIsClaimed(false);
}

void CurrencyRewardsExtensionMethods::MultiplyCurrencies(const std::shared_ptr<IRewardInstance>& instance,
                                                         float multiplier, bool includeNestedCurrencies) {
    std::vector<ACurrencyRewardInstance*> leaves;
    CollectMultiplied(instance, includeNestedCurrencies, true, leaves);
    // Every product first: one that leaves the range throws while the tree is still as it was.
    std::vector<std::shared_ptr<ICurrencyAmount>> products;
    products.reserve(leaves.size());
    for (ACurrencyRewardInstance* leaf : leaves) {
        auto amount = leaf->CurrencyAmount();
        // A missing amount still pushes null, so that products[i] keeps belonging to leaves[i] in
        // the loop below.
        products.push_back(amount ? amount->Multiply(multiplier) : nullptr);
    }
    for (std::size_t i = 0; i < leaves.size(); ++i)
        if (products[i]) leaves[i]->SetCurrencyAmount(*products[i]);
}

std::shared_ptr<IRewardInstance>
CurrencyRewardsExtensionMethods::CreateCurrencyRewardInstance(const std::shared_ptr<ABaseCurrencyDefinition>& currency,
                                                              std::int64_t amount) {
    if (!currency) return nullptr;
    // The currency's own value type picks the leaf class, so the leaf can later be summed with
    // others of that currency.
    if (dynamic_cast<const ACurrencyDefinition<double>*>(currency.get()))
        return std::make_shared<CurrencyDoubleRewardInstance>(currency, static_cast<double>(amount));
    if (dynamic_cast<const ACurrencyDefinition<int>*>(currency.get())) {
        // Clamped before the narrowing cast: 3000000000 becomes 2147483647.
        const auto clamped =
            std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return std::make_shared<CurrencyIntRewardInstance>(currency, static_cast<int>(clamped));
    }
    return nullptr;
}

void CurrencyRewardsExtensionMethods::AnimateClaimedCurrencies(const std::shared_ptr<IRewardInstance>& instance,
                                                               const engine::Vector3& worldPosition) {
    // Summing first gives one animation per currency: two claimed int leaves whose entries have
    // deltas 5 and 3 animate once, with delta 8.
    auto list = FlattenAndSimplifyCurrenciesToList(instance);
    for (const auto& element : *list) {
        auto* leaf = dynamic_cast<ACurrencyRewardInstance*>(element.get());
        // The flattened list can also hold other rewards, which fail the cast; unclaimed leaves
        // and those without a handle are skipped too.
        if (!leaf || !leaf->IsClaimed() || !leaf->UpdateCurrencyDisplayValue()) continue;
        leaf->UpdateCurrencyDisplayValue()->Animate(std::optional<engine::Vector3>(worldPosition), 0.0f);
    }
}

} // namespace quarnis
