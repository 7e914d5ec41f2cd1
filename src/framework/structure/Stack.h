/*
 * Wraps a vector whose end is the top of the stack, so push and pop never shift the other
 * elements, and an empty stack answers with an empty optional.
 */
#pragma once
// Last in, first out.
#include <optional>
#include <utility>
#include <vector>

#include "framework/structure/Element.h"

namespace framework {

template <class T>
class Stack {
public:
    void push(T e) { _stack.push_back(std::move(e)); }
    std::optional<T> pop() {
        if (_stack.empty()) return std::nullopt;
        T e = std::move(_stack.back());
        _stack.pop_back();
        return e;
    }
    std::optional<T> back() const {
        if (_stack.empty()) return std::nullopt;
        return _stack.back();
    }
    int size() const { return static_cast<int>(_stack.size()); }
    bool isEmpty() const { return _stack.empty(); }
    void clear() { _stack.clear(); }
    // Searches from the bottom with sameElement and leaves the stack as it was.
    bool isInState(const T& e) const {
        for (const T& x : _stack) {
            if (sameElement(x, e)) return true;
        }
        return false;
    }

private:
    std::vector<T> _stack;
};

}  // namespace framework
