#pragma once

#include <memory>

namespace vesk::engine {

// What a callback belongs to. A timer, tween completion or listener that carries a Guard
// runs only while the Lifetime that issued it still exists. A default Guard has no owner
// and is always alive: it belongs to the game itself.
class Guard
{
  public:
    Guard() = default;
    bool alive() const { return !owned_ || !token_.expired(); }

  private:
    friend class Lifetime;
    explicit Guard(std::weak_ptr<int> token) : token_(std::move(token)), owned_(true) {}
    std::weak_ptr<int> token_;
    bool owned_ = false;
};

class Lifetime
{
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    Guard guard() const { return Guard(token_); }
    // Everything issued so far stops running; later guards are fresh.
    void endAll() { token_ = std::make_shared<int>(0); }

  private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

} // namespace vesk::engine
