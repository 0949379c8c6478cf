#pragma once

#include "engine/engine.hpp"
#include "game/context.hpp"

#include <memory>

namespace vesk::game {

// One running game on an engine: start-up has run when the constructor returns.
class Game
{
  public:
    explicit Game(engine::Engine& engine);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& engine() { return context_->engine; }
    Context& context() { return *context_; }

  private:
    std::unique_ptr<Context> context_;
};

} // namespace vesk::game
