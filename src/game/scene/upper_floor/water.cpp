// The upper pipe on wall C and its valve, the first of the three below the barrel.
#include "game/scene/valve.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

// Used to register the view and as the way back from the valve, so the two can't drift apart.
constexpr const char* pipe = "scene.vesk.ue_c_water";

// Holds all that sets this valve apart; the turning and the water sound are ValveView's. The way
// back ignores the previous scene it is given and leads to the pipe in any case. The fields must
// stay in the order in which ValveSpec declares them.
const ValveSpec upperValve{
    .valve = Valve::Upper,
    .weather = weather::upperFloor,
    .background = "img/vesk/ue_c_water2.jpg",
    .wheel = "img/vesk/ue_c_water2_kanagu.png",
    .wheelSize = 141.5,
    .wheelCentre = {243.8, 123},
    .leftButton = {131, 45},
    .rightButton = {295, 45},
    .area = {172, 55, 140, 140},
    .pipeCycle = std::pair{3, 5},
    .back = [](const std::string&) -> std::string { return pipe; },
    .darkening = 0.5,
};

class UpperPipe : public View
{
  public:
    explicit UpperPipe(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        picture("img/vesk/ue_c_water.jpg");
        darkening(0.5);
        area({190, 75, 110, 90}).onRelease([this] { go("scene.vesk.ue_c_water2"); });
        backArrow("scene.vesk.ue_c");
    }
};

// Adds nothing but the spec, which lives as long as the program does.
class UpperValve : public ValveView
{
  public:
    explicit UpperValve(Context& c) : ValveView(c, upperValve) {}
};

} // namespace

void addUpperFloorWater(Context& ctx)
{
    addView<UpperPipe>(ctx, pipe);
    addView<UpperValve>(ctx, "scene.vesk.ue_c_water2");
}

} // namespace vesk::game
