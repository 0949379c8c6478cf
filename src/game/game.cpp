/*
 * Creates the game's context first, then runs start-up on it.
 */
#include "game.hpp"

#include "game/shell/startup.hpp"

namespace vesk::game {

Game::Game(engine::Engine& engine) : context_(std::make_unique<Context>(engine))
{
    startUp(*context_);
}

} // namespace vesk::game
