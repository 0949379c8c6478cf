#include "webviews.hpp"

#include <algorithm>

namespace vesk::engine {

namespace {
constexpr double tapSlop = 10;
}

void WebView::request(const std::string& address, bool resource)
{
    address_ = address;
    scrollY_ = 0;
    if (content_)
        content_->load(address, resource);
}

std::shared_ptr<WebView> WebViews::create(Rect frame)
{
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
        const bool owns = v.drag_.id == input.id;
        if (v.removed_ || (!owns && (input.phase != Phase::Began || !v.frame_.contains(input.pos))))
            continue;
        auto& d = v.drag_;
        switch (input.phase) {
        case Phase::Began:
            d = {input.id, input.pos, v.scrollY_, false};
            break;
        case Phase::Moved:
            if (distance(input.pos, d.start) > tapSlop)
                d.moved = true;
            if (d.moved && v.content_) {
                const double most = std::max(0.0, v.content_->contentHeight() - v.frame_.h);
                v.scrollY_ = std::clamp(d.scrollStart - (input.pos.y - d.start.y), 0.0, most);
                changed_ = true;
            }
            break;
        case Phase::Ended: {
            const bool tap = !d.moved;
            d.id = -1;
            if (tap && v.content_) {
                const std::string link =
                    v.content_->linkAt({input.pos.x - v.frame_.x, input.pos.y - v.frame_.y + v.scrollY_});
                if (!link.empty()) {
                    const bool taken = v.urlHandler_ && v.urlOwner_.alive() && v.urlHandler_({link});
                    if (!taken)
                        v.request(link);
                }
            }
            break;
        }
        case Phase::Cancelled:
            d.id = -1;
            break;
        }
        return true;
    }
    return false;
}

void WebViews::advance()
{
    const auto before = views_.size();
    std::erase_if(views_, [](const std::shared_ptr<WebView>& v) { return v->removed_; });
    changed_ = changed_ || views_.size() != before;
    for (auto& v : views_)
        if (v->content_ && v->content_->poll()) {
            v->content_->layout(v->frame_.w);
            changed_ = true;
        }
}

void WebViews::draw(Canvas& canvas, Point contentSize)
{
    for (auto& v : views_) {
        const Rect f = v->frame_;
        if (f.x >= contentSize.x || f.y >= contentSize.y || f.x + f.w <= 0 || f.y + f.h <= 0)
            continue; // moved off the screen to hide it
        if (v->content_)
            v->content_->draw(canvas, f, v->scrollY_);
    }
    changed_ = false;
}

} // namespace vesk::engine
