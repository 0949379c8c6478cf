#include "game/game.hpp"

int main()
{
    return 0;
}
