#include "game.hpp"

namespace vesk::game {

Game::Game(engine::Engine& engine) : engine_(engine) {}

} // namespace vesk::game
