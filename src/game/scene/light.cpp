/*
 * Turns record fields into one of four light states and lets a view pick its pictures by it. The
 * upper floor and the roof test for a held light first; beamOr() settles the rest. LitView takes
 * its pictures through light(), so they share one state.
 */
#include "light.hpp"

namespace vesk::game {

namespace {
constexpr int inHolder = 0;
constexpr int inProjector = 2;

Light beamOr(const Record& r, Light otherwise)
{
    // The film alone gives no beam: with it in but the candle elsewhere, `otherwise` comes back.
    if (!candleInProjector(r))
        return otherwise;
    return r.ua_a_gentouki_film == 1 ? Light::Film : Light::Beam;
}
} // namespace

bool upperFloorLit(const Record& r)
{
    return r.state(Item::LitCandle) == 1 || r.state(Item::LitLantern) == 1;
}

bool roofLit(const Record& r)
{
    return r.state(Item::LitLantern) == 1;
}

bool candleInHolder(const Record& r)
{
    return r.ue_c_rousoku == inHolder;
}

bool candleInProjector(const Record& r)
{
    return r.ue_c_rousoku == inProjector;
}

LightState LightState::upperFloor(const Record& r)
{
    // A light held wins over the beam; play never has both.
    return LightState(upperFloorLit(r) ? Light::Lit : beamOr(r, Light::Dark));
}

LightState LightState::roof(const Record& r)
{
    // The beam shows on the roof too, through the window of wall C.
    return LightState(roofLit(r) ? Light::Lit : beamOr(r, Light::Dark));
}

LightState LightState::projector(const Record& r)
{
    return LightState(beamOr(r, Light::Lit));
}

const LightState& LitView::light()
{
    // The rule runs at the first call and its answer is kept, so later record changes cannot split
    // the view between two states.
    if (!light_)
        light_ = rule_(record());
    return *light_;
}

Picture LitView::backdrop(const ByLight<std::string>& paths)
{
    return picture(light().pick(paths));
}

Picture LitView::lightPicture(const ByLight<Still>& stills, Condition shown)
{
    const Still& s = light().pick(stills);
    if (s.path.empty())
        return {};
    Picture p = picture(s.path, s.rect);
    if (shown)
        p.showWhile(std::move(shown));
    return p;
}

} // namespace vesk::game
