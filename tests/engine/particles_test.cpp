#include "engine/particles.hpp"
