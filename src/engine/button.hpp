#pragma once

#include "display.hpp"

namespace vesk::engine {

struct ButtonEvent
{
    Phase phase = Phase::Began;
    int touchId = 0;
    Point pos;
    Point start;
};

// A picture that keeps the touch that began on it: it shows its pressed picture while the
// finger is on it, and a release outside reports `Cancelled`.
class Button : public DisplayObject
{
  public:
    using Handler = std::function<void(const ButtonEvent&)>;

    Button(std::string defaultPath, std::string pressedPath, double w, double h);

    void onEvent(Handler h) { handler_ = std::move(h); }
    void setEnabled(bool e) { enabled_ = e; }
    bool enabled() const { return enabled_; }
    bool pressed() const { return pressed_; }
    const std::string& defaultPath() const { return defaultPath_; }

    bool takesTouches() const override { return true; }
    bool handleTouch(const TouchEvent& e) override;
    const std::string* picturePath() const override;

  protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

  private:
    void setPressed(bool p);
    std::string defaultPath_;
    std::string pressedPath_;
    Handler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool holding_ = false;
};

} // namespace vesk::engine
