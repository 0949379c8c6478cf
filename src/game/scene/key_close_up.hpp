#pragma once

#include "game/scene/view.hpp"

#include <string>
#include <vector>

namespace vesk::game {

// What makes one keyhole different from another.
struct KeyHole
{
    struct Still
    {
        std::string path;
        engine::Rect rect;
    };
    struct Effect
    {
        const engine::Sound* sound;
        int channel = 0; // 0: the first free one
    };
    // A fade of the turn, timed from its tap. Picture 0 is the inserted key, 1 the turned key,
    // 2 and on the further pictures.
    struct Fade
    {
        std::size_t picture;
        double alpha;
        double delayMs;
        double ms;
    };

    Item key;
    int Record::*flag; // set to 1 by the turn
    std::string parent;
    std::string background;
    engine::Rect keyhole;
    engine::Rect turn;
    Still inserted;
    Still turned;
    std::vector<Still> further; // over the turned key, hidden until a fade shows them
    std::vector<Fade> fades;
    Effect insertSound;
    Effect turnSound;
};

// A keyhole close-up: a tap with the key selected shows it inserted and switches on the turn
// area; the turn raises the short lock, uses the key up, sets the flag and plays the turn
// pictures, after which one full-screen area returns to the parent. Leaving before the turn
// keeps the key.
class KeyCloseUp : public View
{
  public:
    KeyCloseUp(Context& c, Weather w, KeyHole hole) : View(c, w), hole_(std::move(hole)) {}

  protected:
    // What lies under the key pictures: the plain background unless a keyhole has more.
    virtual void background();
    // What lies over the key pictures, under the areas.
    virtual void overKeys() {}
    const KeyHole& hole() const { return hole_; }

  private:
    void build() final;
    void insertKey();
    void turnKey();

    enum class Step
    {
        Empty,
        Inserted,
        Turning,
        Turned
    };
    KeyHole hole_;
    Step step_ = Step::Empty;
    std::vector<Picture> pictures_;
};

} // namespace vesk::game
