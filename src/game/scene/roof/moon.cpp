// The moon seen through the telescope held up to it.
#include "game/scene/roof/roof.hpp"
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

class Sky : public RoofView
{
  public:
    explicit Sky(Context& c) : RoofView(c) {}

  private:
    void build() override
    {
        picture("img/vesk/x_b_sky.jpg");
        rain();
        // The telescope's rim, inside the view so that the back arrow lies above it.
        picture("img/vesk/x_d_bouenkyou_nozoku.png");
        backArrow("scene.vesk.x_d");
    }
};

} // namespace

void addRoofMoon(Context& ctx)
{
    addView<Sky>(ctx, "scene.vesk.x_b_sky");
}

} // namespace vesk::game
