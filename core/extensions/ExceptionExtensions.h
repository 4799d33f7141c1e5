#pragma once
// The chain of an exception and its nested exceptions (std::throw_with_nested), outermost first,
// walked lazily; every walk starts again at the outermost one.

#include <cstddef>
#include <exception>
#include <iterator>
#include <utility>

namespace quarnis {

class InnerExceptionChain {
public:
    class iterator {
    public:
        using value_type = std::exception_ptr;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::exception_ptr current) : _current(std::move(current)) {}
        const std::exception_ptr& operator*() const { return _current; }
        iterator& operator++() {
            _current = Inner(_current);
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a._current == b._current; }

    private:
        static std::exception_ptr Inner(const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::nested_exception& nested) {
                return nested.nested_ptr();
            } catch (...) {
                return nullptr;
            }
        }

        std::exception_ptr _current;
    };

    explicit InnerExceptionChain(std::exception_ptr outermost) : _outermost(std::move(outermost)) {}
    iterator begin() const { return iterator(_outermost); }
    iterator end() const { return iterator(); }

private:
    std::exception_ptr _outermost;
};

struct ExceptionExtensions {
    // Empty for an absent exception.
    static InnerExceptionChain InnerExceptionsAndSelf(std::exception_ptr ex) {
        return InnerExceptionChain(std::move(ex));
    }
};

} // namespace quarnis
