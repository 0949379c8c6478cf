// The bottle box of upper wall D, with the empty bottle in it.
#include "game/scene/views.hpp"

namespace vesk::game {

namespace {

class UeDBox : public View
{
  public:
    explicit UeDBox(Context& c) : View(c, weather::upperFloor) {}

  private:
    void build() override
    {
        auto& r = record();
        const auto bottleThere = [&r] { return r.item_bottle == 0; };

        picture("img/vesk/ue_d_box.jpg");
        picture("img/vesk/item_bottle_gamen.jpg", {265.5, 33.5, 106.5, 139}).showWhile(bottleThere);
        darkening(0.5);

        area({275, 40, 100, 120}).liveWhile(bottleThere).onRelease([this] {
            pickUp(Item::EmptyBottle, "img/vesk/items/item_akibin.png", 200, 200);
        });
        backArrow("scene.vesk.ue_d");
    }
};

} // namespace

void addUpperFloorBottleBox(Context& ctx)
{
    addView<UeDBox>(ctx, "scene.vesk.ue_d_box");
}

} // namespace vesk::game
