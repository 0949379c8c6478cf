#pragma once

#include "canvas.hpp"
#include "display.hpp"
#include "lifetime.hpp"
#include "stage.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesk::engine {

struct AlertRequest
{
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    // 1 for the first button and so on; 0 when the alert is dismissed without a button.
    std::function<void(int)> onResult;
    Guard owner;
};

// A system dialog drawn by the engine above everything. While one shows it takes all input;
// a touch that begins outside it dismisses it.
class Alerts
{
  public:
    void show(AlertRequest request);
    bool active() const { return current_.has_value(); }
    const AlertRequest* current() const { return current_ ? &*current_ : nullptr; }
    // Presses button n (1-based), or dismisses with 0.
    void answer(int n);
    void handleTouch(const TouchInput& input);
    // Also remembers the layout that touches are tested against.
    void draw(Canvas& canvas, TextMeasurer* measurer, Point contentSize);

  private:
    struct Layout
    {
        Rect panel;
        std::vector<Rect> buttons;
        double titleHeight = 0;
    };
    Layout layout(TextMeasurer* measurer, Point contentSize) const;

    std::optional<AlertRequest> current_;
    std::vector<AlertRequest> queue_;
    int pressed_ = -1;
    Point contentSize_{480, 320};
    TextMeasurer* lastMeasurer_ = nullptr;
};

} // namespace vesk::engine
