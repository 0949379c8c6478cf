#pragma once

#include "engine/engine.hpp"

namespace vesk::game {

// One running game on an engine: start-up has run when the constructor returns.
class Game
{
  public:
    explicit Game(engine::Engine& engine);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& engine() { return engine_; }

  private:
    engine::Engine& engine_;
};

} // namespace vesk::game
