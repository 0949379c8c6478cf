#pragma once

#include "game/scene/light.hpp"

#include <string>

namespace vesk::game {

// A view out on the roof: its weather, its light rule (the lantern alone lights it), the
// downpour and the clouds.
class RoofView : public LitView
{
  protected:
    explicit RoofView(Context& c) : LitView(c, weather::roof, &LightState::roof) {}

    // The two downpour emitters of the roof.
    void rain(double alpha1 = 0.4, double alpha2 = 0.4)
    {
        downpour("particle/vesk_x.json", "particle/vesk_x.png", alpha1, alpha2);
    }

    // A cloud that drifts slowly left to `toX`, from a moment after the view is made.
    Picture cloud(engine::Rect rect, double toX, double ms)
    {
        Picture p = picture("img/vesk/croud_1.png", rect).alpha(0.5);
        tween(p.ptr(), {{{engine::Property::X, toX}}, ms, 100});
        return p;
    }

    // A process-wide object placed over the view, for as long as the view shows.
    static void place(const engine::ObjectPtr& o, double x, double y, double alpha)
    {
        o->setPosition(x, y);
        o->setAlpha(alpha);
    }
};

} // namespace vesk::game
