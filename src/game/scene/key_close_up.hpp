#pragma once

#include "game/scene/view.hpp"

#include <string>

namespace vesk::game {

// What makes one keyhole differ from another.
struct KeyCloseUpSpec
{
    Item key;
    int Record::*flag;  // 1 once the door is unlocked
    std::string parent; // the return area and the back arrow lead here
    Weather weather;
    std::string background;
    std::string inserted;
    engine::Rect insertedRect;
    std::string turned;
    engine::Rect turnedRect;
    engine::Rect keyhole;
    engine::Rect turnArea;
    engine::Sound Sounds::*insertSound;
    int insertChannel; // 0: a free channel
    engine::Sound Sounds::*turnSound;
    int turnChannel;
};

// The keyhole of a locked door. A tap with the key selected shows the key inserted; a tap on
// it turns it: the door's flag is set and the key used up, then one tap anywhere goes back.
// Leaving before the turn changes nothing.
class KeyCloseUp : public View
{
  public:
    KeyCloseUp(Context& c, KeyCloseUpSpec spec) : View(c, spec.weather), spec_(std::move(spec)) {}

  protected:
    void build() final;
    // What lies under the key pictures; the background picture unless a door says otherwise.
    virtual void background();
    // What lies over the key pictures and under the areas: nothing unless a door says otherwise.
    virtual void overKey() {}

    const KeyCloseUpSpec& spec() const { return spec_; }

  private:
    enum class Stage
    {
        Empty,
        Inserted,
        Turning,
        Done
    };
    void insertKey();
    void turnKey();

    KeyCloseUpSpec spec_;
    Stage stage_ = Stage::Empty;
    Picture turnedKey_;
};

} // namespace vesk::game
