/*
 * Shows dialogs one at a time: a request either becomes the current one or waits in the queue
 * until `answer` retires the one before it. `draw` stores the measurer and content size it was
 * given, and `handleTouch` feeds both back into `layout`, so drawing and hit testing work from the
 * same inputs. A completed press or a touch outside the panel ends in `answer`, which brings up
 * the next request before it reports the result.
 */
#include "alerts.hpp"

#include <algorithm>

namespace vesk::engine {

namespace {
constexpr double panelWidth = 280;
constexpr double padding = 14;
constexpr double buttonHeight = 36;
const TextStyle titleStyle{17, {1, 1, 1, 1}, TextAlign::Center, panelWidth - 2 * padding};
const TextStyle messageStyle{14, {0.85, 0.85, 0.85, 1}, TextAlign::Center, panelWidth - 2 * padding};
const TextStyle buttonStyle{15, {0.55, 0.75, 1, 1}, TextAlign::Center, 0};
} // namespace

void Alerts::show(AlertRequest request)
{
    // At least one button must exist: `layout` divides the panel's width by the count, and `draw`
    // reads the first button's rectangle.
    if (request.buttons.empty())
        request.buttons.emplace_back("OK");
    if (current_)
        queue_.push_back(std::move(request));
    else
        current_ = std::move(request);
}

void Alerts::answer(int n)
{
    if (!current_)
        return;
    // The request leaves `current_` and its successor moves in before `onResult` runs, so the
    // callback may itself call `show` or `answer` without disturbing the request being reported.
    AlertRequest done = std::move(*current_);
    current_.reset();
    // A finger still down from the old dialog must not press a button of the next one.
    pressed_ = -1;
    if (!queue_.empty()) {
        current_ = std::move(queue_.front());
        queue_.erase(queue_.begin());
    }
    // With two buttons, 3 or -1 is reported as 0, a dismissal.
    if (n < 0 || n > static_cast<int>(done.buttons.size()))
        n = 0;
    if (done.onResult && done.owner.alive())
        done.onResult(n);
}

Alerts::Layout Alerts::layout(TextMeasurer* measurer, Point contentSize) const
{
    Layout l;
    const auto measure = [measurer](const TextStyle& s, const std::string& t) {
        return measurer ? measurer->measure(s, t).y : s.fontSize * 1.3;
    };
    l.titleHeight = current_->title.empty() ? 0 : measure(titleStyle, current_->title);
    const double messageHeight = current_->message.empty() ? 0 : measure(messageStyle, current_->message);
    // Needs a current request. With no measurer and both texts present this is 14 + 22.1 + 6 +
    // 18.2 + 14 + 36 = 110.3 points, so on 480 x 320 the panel starts at x 100, y 104.85.
    const double height =
        padding + l.titleHeight + (l.titleHeight > 0 ? 6 : 0) + messageHeight + padding + buttonHeight;
    l.panel = {(contentSize.x - panelWidth) / 2, (contentSize.y - height) / 2, panelWidth, height};
    const double count = static_cast<double>(current_->buttons.size());
    const double w = panelWidth / count;
    for (std::size_t i = 0; i < current_->buttons.size(); ++i)
        l.buttons.push_back(
            {l.panel.x + w * static_cast<double>(i), l.panel.y + height - buttonHeight, w, buttonHeight});
    return l;
}

void Alerts::handleTouch(const TouchInput& input)
{
    if (!current_)
        return;
    const Layout l = layout(lastMeasurer_, contentSize_);
    int hit = -1;
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        if (l.buttons[i].contains(input.pos))
            hit = static_cast<int>(i) + 1;
    switch (input.phase) {
    case Phase::Began:
        if (!l.panel.contains(input.pos)) {
            answer(0);
            return;
        }
        pressed_ = hit;
        break;
    case Phase::Moved:
        break;
    case Phase::Ended:
        // Moves leave `pressed_` alone, so sliding off and back onto the same button still counts,
        // while a release on a different one does nothing.
        if (hit > 0 && hit == pressed_)
            answer(hit);
        pressed_ = -1;
        break;
    case Phase::Cancelled:
        pressed_ = -1;
        break;
    }
}

void Alerts::draw(Canvas& canvas, TextMeasurer* measurer, Point contentSize)
{
    // Stored even with no alert up, so a touch that comes before a new alert's first frame is
    // tested against a recent content size.
    lastMeasurer_ = measurer;
    contentSize_ = contentSize;
    if (!current_)
        return;
    const Layout l = layout(measurer, contentSize);
    const Affine id;
    canvas.fillRect(id, {-100, -100, contentSize.x + 200, contentSize.y + 200}, {0, 0, 0, 1}, 0.4);
    canvas.fillRect(id, l.panel, {0.16, 0.16, 0.18, 1}, 0.96);
    double y = l.panel.y + padding;
    if (l.titleHeight > 0) {
        canvas.drawText(id, {l.panel.x + padding, y, panelWidth - 2 * padding, l.titleHeight}, titleStyle,
                        current_->title, 1);
        y += l.titleHeight + 6;
    }
    if (!current_->message.empty())
        canvas.drawText(id, {l.panel.x + padding, y, panelWidth - 2 * padding, 0}, messageStyle,
                        current_->message, 1);
    canvas.fillRect(id, {l.panel.x, l.buttons.front().y, panelWidth, 1}, {1, 1, 1, 1}, 0.2);
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        const Rect& b = l.buttons[i];
        if (static_cast<int>(i) + 1 == pressed_)
            canvas.fillRect(id, b, {1, 1, 1, 1}, 0.12);
        if (i > 0)
            canvas.fillRect(id, {b.x, b.y, 1, b.h}, {1, 1, 1, 1}, 0.2);
        canvas.drawText(id, {b.x, b.y + (b.h - buttonStyle.fontSize * 1.25) / 2, b.w, 0},
                        TextStyle{buttonStyle.fontSize, buttonStyle.color, TextAlign::Center, b.w},
                        current_->buttons[i], 1);
    }
}

} // namespace vesk::engine
