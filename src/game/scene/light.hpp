#pragma once

#include "engine/geometry.hpp"
#include "game/data/record.hpp"
#include "game/scene/view.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vesk::game {

// How a view of the upper floor or the roof is lit. A dark upper floor may be lit through the
// projector instead: the beam, or the beam through the film once the film is in.
enum class Light
{
    Lit,
    Dark,
    Beam,
    Film
};

// The upper floor is lit while the lit candle or the lit lantern is held.
bool upperFloorLit(const Record& r);
// The roof only by the lantern: the wind blows a bare candle out.
bool roofLit(const Record& r);
// The candle stands in the wall holder of wall C (also where a new game has it).
bool candleInHolder(const Record& r);
// The candle stands in the projector.
bool candleInProjector(const Record& r);

// One value for each light state. Given two, the beam states take the dark one.
template <class T> struct ByLight
{
    ByLight(T l, T d) : lit(l), dark(d), beam(d), film(d) {}
    ByLight(T l, T d, T b, T f) : lit(l), dark(d), beam(b), film(f) {}
    const T& operator[](Light l) const
    {
        switch (l) {
        case Light::Lit:
            return lit;
        case Light::Dark:
            return dark;
        case Light::Beam:
            return beam;
        case Light::Film:
            return film;
        }
        return dark;
    }
    T lit, dark, beam, film;
};

// The light of one view, decided once when the view is made: nothing a view does while it
// shows changes it, and a change made elsewhere shows at the next entry.
class LightState
{
  public:
    // The upper-floor walls, the stairs, the outside door and the candle holder.
    static LightState upperFloor(const Record& r);
    // The four roof walls: lit only by the lantern; dark, the beam may still glow in a window.
    static LightState roof(const Record& r);
    // The projector's close-ups and the projection wall: the beam while the candle stands in
    // the projector, else their plain look (Lit).
    static LightState projector(const Record& r);
    explicit LightState(Light l) : light_(l) {}

    Light light() const { return light_; }
    bool lit() const { return light_ == Light::Lit; }
    bool dark() const { return !lit(); } // the beam states too
    bool beam() const { return light_ == Light::Beam || light_ == Light::Film; }

    template <class T> const T& pick(const ByLight<T>& values) const { return values[light_]; }
    // The darkening layer lies over a lit view only: a dark view is drawn dark already.
    double darkening(double litAlpha = 0.5) const { return lit() ? litAlpha : 0; }

    // Conditions for `liveWhile` and `showWhile`.
    std::function<bool()> whenLit() const
    {
        return [l = lit()] { return l; };
    }
    std::function<bool()> whenLitOrBeam() const
    {
        return [on = lit() || beam()] { return on; };
    }

  private:
    Light light_;
};

// A picture of the room as one light state draws it. An empty path: not drawn in that state.
struct Still
{
    std::string path;
    engine::Rect rect{};
};

// A view that follows a light rule: it picks its pictures by the light state, which it decides
// from the record when it is made.
class LitView : public View
{
  protected:
    using Rule = LightState (*)(const Record&);
    LitView(Context& c, Weather w, Rule rule) : View(c, w), rule_(rule) {}

    const LightState& light();
    // The full-screen picture of the light state.
    Picture backdrop(const ByLight<std::string>& paths);
    // The light state's picture, shown while `shown` holds; an empty Picture where the state
    // draws none.
    Picture lightPicture(const ByLight<Still>& stills, Condition shown = {});
    // The darkening layer at `litAlpha` when lit, else 0.
    Picture darkeningLayer(double litAlpha = 0.5) { return darkening(light().darkening(litAlpha)); }

  private:
    Rule rule_;
    std::optional<LightState> light_;
};

} // namespace vesk::game
