#pragma once
// The definitions of type T in a definition tree, found lazily and breadth first: the root is level 0,
// the children of a multi definition the level below it; levels deeper than maxDepth are not visited.
// The enumerator keeps the definitions still to visit in its own queue.

#include "economy/rewards/MultiRewardDefinition.h"

#include "economy/records/IRewardDefinition.h"

#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace quarnis {

template <class T>
class RewardDefinitionTypeOf {
public:
    class Enumerator {
    public:
        Enumerator(std::shared_ptr<IRewardDefinition> root, int maxDepth)
            : _root(std::move(root)), _maxDepth(maxDepth) {
            Reset();
        }

        // To the next definition of type T; false at the end.
        bool MoveNext() {
            while (!_queue.empty()) {
                std::shared_ptr<IRewardDefinition> definition = std::move(_queue.front());
                _queue.pop_front();
                --_leftInLevel;
                const auto* multi = dynamic_cast<const MultiRewardDefinition*>(definition.get());
                if (multi != nullptr && _level < _maxDepth && multi->RewardDefinitions) {
                    for (const auto& child : *multi->RewardDefinitions) {
                        if (!child) continue;
                        _queue.push_back(child);
                        ++_nextLevelCount;
                    }
                }
                if (_leftInLevel == 0) {
                    ++_level;
                    _leftInLevel = _nextLevelCount;
                    _nextLevelCount = 0;
                }
                if (auto match = std::dynamic_pointer_cast<T>(definition)) {
                    _current = std::move(match);
                    return true;
                }
            }
            _current = nullptr;
            return false;
        }
        // The last definition found; none before the first and after the end.
        const std::shared_ptr<T>& Current() const { return _current; }
        // Back to the root.
        void Reset() {
            _queue.clear();
            if (_root) _queue.push_back(_root);
            _level = 0;
            _leftInLevel = _root ? 1 : 0;
            _nextLevelCount = 0;
            _current = nullptr;
        }
        // Drops what is left to visit.
        void Dispose() {
            _queue.clear();
            _current = nullptr;
        }

    private:
        std::shared_ptr<IRewardDefinition> _root;
        int _maxDepth;
        std::deque<std::shared_ptr<IRewardDefinition>> _queue;
        int _level = 0;
        std::size_t _leftInLevel = 0;
        std::size_t _nextLevelCount = 0;
        std::shared_ptr<T> _current;
    };

    // Walks one enumerator; the end iterator holds none.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        explicit Iterator(Enumerator enumerator) : _enumerator(std::move(enumerator)) { Advance(); }

        reference operator*() const { return _enumerator->Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a._enumerator.has_value() == b._enumerator.has_value();
        }

    private:
        void Advance() {
            if (_enumerator && !_enumerator->MoveNext()) _enumerator.reset();
        }
        std::optional<Enumerator> _enumerator;
    };

    RewardDefinitionTypeOf(std::shared_ptr<IRewardDefinition> root, int maxDepth)
        : _root(std::move(root)), _maxDepth(maxDepth) {}

    Enumerator GetEnumerator() const { return Enumerator(_root, _maxDepth); }
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Iterator end() const { return Iterator(); }

private:
    std::shared_ptr<IRewardDefinition> _root;
    int _maxDepth;
};

} // namespace quarnis
