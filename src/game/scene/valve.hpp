#pragma once

#include "game/scene/view.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vesk::game {

// The three valves of the water pipe, from upstream to downstream.
enum class Valve
{
    Upper,
    Side,
    Main
};

// The water rule: water runs from the barrel through the three valves to the faucet, and stops
// at the first element that is not set right.
struct WaterChain
{
    int barrelLever = 0;
    int upper = 0;
    int side = 0;
    int main = 0;

    static WaterChain of(const Record& r);
    static int rightAngle(Valve v);
    int angle(Valve v) const;
    // Water comes down to the valve: the lever and every valve above it are right.
    bool reaches(Valve v) const;
    // Water runs on past the valve.
    bool flowsThrough(Valve v) const { return reaches(v) && angle(v) == rightAngle(v); }
    bool atFaucet() const { return flowsThrough(Valve::Main); }
};

int& valveAngle(Record& r, Valve v);

// A wheel turned one step of 20 degrees within -60..60; none at the end stop.
std::optional<int> turnedValve(int angle, int direction);

// What makes one valve close-up differ from the others.
struct ValveSpec
{
    Valve valve;
    Weather weather;
    std::string background;
    std::string wheel;
    double wheelSize;
    engine::Point wheelCentre;
    engine::Point leftButton; // top-left corners; the buttons are 60 x 90
    engine::Point rightButton;
    engine::Rect area;
    // The pipe sound's channel cycle; a free channel when absent.
    std::optional<std::pair<int, int>> pipeCycle;
    // Where the back arrow leads, by the view shown before this one.
    std::function<std::string(const std::string& previous)> back;
    // The darkening layer between the background and the wheel; 0 for none.
    double darkening = 0;
};

// The valve close-up: a tap with the wrench shows the turn buttons, which turn the wheel by
// steps; the running-water loop on channel 26 plays while water flows through this valve.
class ValveView : public View
{
  public:
    ValveView(Context& c, ValveSpec spec) : View(c, spec.weather), spec_(std::move(spec)) {}

  protected:
    void build() override;
    void leave() override;

  private:
    void turn(int direction);
    void startWater();
    void pipe();

    ValveSpec spec_;
    Picture wheel_;
    bool unlocked_ = false;
    std::optional<ChannelCycle> pipeCycle_;
};

} // namespace vesk::game
