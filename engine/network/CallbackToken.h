#pragma once

#include <memory>

namespace engine {

// Held by an object that gets callbacks later on the main thread (HTTP responses, downloads).
// Callbacks bound to the token are dropped once it is destroyed with its owner, or reset.
// A copy is a new token: a copied owner does not get the original's callbacks. Main thread only.
class CallbackToken {
public:
    CallbackToken() : m_alive(std::make_shared<char>()) { }
    CallbackToken(const CallbackToken&) : CallbackToken() { }
    CallbackToken& operator=(const CallbackToken&) { return *this; }

    // Drops every callback bound so far; later bindings work again.
    void reset() { m_alive = std::make_shared<char>(); }

    std::weak_ptr<const void> watch() const { return m_alive; }

private:
    std::shared_ptr<char> m_alive;
};

} // namespace engine
