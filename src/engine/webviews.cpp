/*
 * Shows web pages inside the game's canvas and lets a finger scroll them and follow links.
 * handleTouch() works on scroll offsets and requests, advance() takes in loaded content and lays
 * it out, and draw() paints the result. Views later in views_ are drawn on top and so are asked
 * for touches first. The dirty flags and changed_ tell the caller through changed() that a redraw
 * is due, and draw() resets them.
 */
#include "webviews.hpp"

#include <algorithm>

namespace vesk::engine {

namespace {

constexpr double tapSlop = 10;

bool offScreen(Rect f, Point contentSize)
{
    return f.x >= contentSize.x || f.y >= contentSize.y || f.x + f.w <= 0 || f.y + f.h <= 0;
}

bool sameRect(Rect a, Rect b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

} // namespace

void WebView::request(const std::string& address, bool resource)
{
    address_ = address;
    resource_ = resource;
    // A new page starts at its top, and its failure is to be reported even if the last page's
    // already was.
    scrollY_ = 0;
    dirty_ = true;
    failureTold_ = false;
    if (content_)
        content_->load(address, resource);
}

void WebView::setFrame(Rect r)
{
    if (!sameRect(r, frame_))
        dirty_ = true;
    frame_ = r;
}

void WebView::setQuietFailure(bool quiet)
{
    dirty_ = dirty_ || quiet != quietFailure_;
    quietFailure_ = quiet;
}

std::shared_ptr<WebView> WebViews::create(Rect frame)
{
    // Without a factory the view has no content, which is why content_ is tested before use
    // throughout.
    auto view = std::make_shared<WebView>(factory_ ? factory_->make() : nullptr, frame);
    views_.push_back(view);
    changed_ = true;
    return view;
}

bool WebViews::handleTouch(const TouchInput& input)
{
    // A link handler may remove views or build new ones (an advertisement rebuilds itself).
    const auto views = views_;
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        WebView& v = **it;
        const bool owns = v.drag_.active && v.drag_.id == input.id;
        // A view takes a new touch only inside its frame, but once it owns the finger it follows
        // it anywhere.
        if (v.removed_ || (!owns && (input.phase != Phase::Began || !v.frame_.contains(input.pos))))
            continue;
        auto& d = v.drag_;
        switch (input.phase) {
        case Phase::Began:
            d = {true, input.id, input.pos, v.scrollY_, false};
            break;
        case Phase::Moved:
            // Once set, moved stays set, so dragging away and back scrolls the page and does not
            // open a link.
            if (distance(input.pos, d.start) > tapSlop)
                d.moved = true;
            if (d.moved && v.content_) {
                // A page 1000 high in a frame 400 high scrolls at most 600. From offset 100, a
                // finger moved up by 50 gives 150. A page shorter than its frame stays at 0.
                const double most = std::max(0.0, v.content_->contentHeight() - v.frame_.h);
                v.scrollY_ = std::clamp(d.scrollStart - (input.pos.y - d.start.y), 0.0, most);
                v.dirty_ = true;
            }
            break;
        case Phase::Ended: {
            const bool tap = !d.moved && distance(input.pos, d.start) <= tapSlop;
            d.active = false;
            if (tap && v.content_) {
                // The point is turned into page coordinates: with the frame at (20, 100) and an
                // offset of 300, a tap at (50, 150) asks for the link at (30, 350).
                const WebLink link =
                    v.content_->linkAt({input.pos.x - v.frame_.x, input.pos.y - v.frame_.y + v.scrollY_});
                if (!link.empty()) {
                    const bool taken =
                        v.urlHandler_ && v.urlOwner_.alive() && v.urlHandler_({link.address, link.resource});
                    // The view follows the link itself when there is no handler, its owner has
                    // gone or it returns false, unless the handler removed this view.
                    if (!taken && !v.removed_)
                        v.request(link.address, link.resource);
                }
            }
            break;
        }
        case Phase::Cancelled:
            d.active = false;
            break;
        }
        return true;
    }
    return false;
}

void WebViews::advance(Console& console)
{
    const auto before = views_.size();
    std::erase_if(views_, [](const std::shared_ptr<WebView>& v) { return v->removed_; });
    // A removed view takes its dirty flag with it, so the change in the list has to be noted
    // separately.
    changed_ = changed_ || views_.size() != before;
    // One view takes in what it loaded per frame: laying out a page may cost a good part of a
    // frame, and several arriving together must not stall one.
    bool tookIn = false;
    for (auto& v : views_) {
        if (!v->content_)
            continue;
        if (!tookIn && v->content_->poll()) {
            // Forces the layout below even though the frame's width is the same.
            v->laidOutWidth_ = -1;
            tookIn = true;
        }
        if (v->failed() && !v->failureTold_) {
            v->failureTold_ = true;
            console.line("web page " + v->address_ + " not shown: " + v->content_->failure());
        }
        // Only the width decides how a page is laid out; a new height needs no more than a redraw.
        if (v->laidOutWidth_ != v->frame_.w) {
            v->content_->layout(v->frame_.w);
            v->laidOutWidth_ = v->frame_.w;
            const double most = std::max(0.0, v->content_->contentHeight() - v->frame_.h);
            // The new layout may be shorter, and the old offset would then lie past its end.
            v->scrollY_ = std::min(v->scrollY_, most);
            v->dirty_ = true;
        }
    }
}

bool WebViews::changed() const
{
    return changed_ || std::any_of(views_.begin(), views_.end(), [](const auto& v) { return v->dirty_; });
}

void WebViews::draw(Canvas& canvas, Point contentSize)
{
    for (auto& v : views_) {
        // Cleared before the off-screen test, or a view outside the content area would keep
        // changed() true for good.
        v->dirty_ = false;
        const Rect f = v->frame_;
        if (v->removed_ || offScreen(f, contentSize))
            continue;
        canvas.setClip(f);
        if (v->content_)
            v->content_->draw(canvas, f, v->scrollY_);
        // A quiet failure leaves out this notice, but advance() still reports it on the console.
        if (v->failed() && !v->quietFailure_) {
            const Affine id;
            canvas.fillRect(id, f, {0.95, 0.95, 0.95, 1}, 1);
            TextStyle style;
            style.fontSize = 14;
            style.color = {0.35, 0.35, 0.35, 1};
            style.align = TextAlign::Center;
            style.wrapWidth = f.w;
            // The text box is 1.4 font sizes high and starts 0.7 above the middle: at size 14 it
            // is 19.6 high and begins 9.8 above the centre line.
            canvas.drawText(id, {f.x, f.y + f.h / 2 - style.fontSize * 0.7, f.w, style.fontSize * 1.4}, style,
                            WebView::failureNotice, 1);
        }
        // The clip has to be lifted, or whatever is drawn next would be confined to this frame.
        canvas.clearClip();
    }
    changed_ = false;
}

} // namespace vesk::engine
