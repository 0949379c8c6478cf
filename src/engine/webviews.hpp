#pragma once

#include "canvas.hpp"
#include "geometry.hpp"
#include "lifetime.hpp"
#include "services.hpp"
#include "stage.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::engine {

// Where a link leads: a web address, or a page among the app's resources.
struct WebLink
{
    std::string address;
    bool resource = false;
    bool empty() const { return address.empty(); }
};

// A laid-out page as the device renders it. The platform implements it; the engine places,
// scrolls and routes touches.
class WebContent
{
  public:
    virtual ~WebContent() = default;
    // Starts loading an address (http, https) or a resource page (a path relative to the
    // resources), off the game's thread. A load replaces the one in progress.
    virtual void load(const std::string& address, bool resource) = 0;
    // Picks up what finished loading; true when the page changed.
    virtual bool poll() = 0;
    virtual void layout(double width) = 0;
    virtual double contentHeight() const = 0;
    // Draws the page into `frame` (content points), scrolled down by `scrollY`.
    virtual void draw(Canvas& canvas, Rect frame, double scrollY) = 0;
    // The absolute target of the link at a point of the page; empty where there is none, or
    // where the page may not lead (a page from the network to a local file).
    virtual WebLink linkAt(Point pagePoint) const = 0;
    virtual bool loading() const = 0;
    virtual bool failed() const = 0;
    // Why it failed, in a few words for the console.
    virtual std::string failure() const = 0;
};

class WebContentFactory
{
  public:
    virtual ~WebContentFactory() = default;
    virtual std::unique_ptr<WebContent> make() = 0;
};

// A link that the player tapped.
struct UrlRequest
{
    std::string url;
    bool resource = false;
};

// A page on screen, drawn above the whole stage. Moving its frame off the screen hides it.
class WebView
{
  public:
    static constexpr const char* failureNotice = "无法加载页面";

    WebView(std::unique_ptr<WebContent> content, Rect frame) : content_(std::move(content)), frame_(frame) {}
    void request(const std::string& address, bool resource = false);
    void setFrame(Rect r);
    Rect frame() const { return frame_; }
    // Return true to take the link; otherwise the view follows it itself.
    void onUrlRequest(std::function<bool(const UrlRequest&)> handler, Guard owner = {})
    {
        urlHandler_ = std::move(handler);
        urlOwner_ = std::move(owner);
    }
    // Whether nothing is shown when the page fails (advertisements).
    void setQuietFailure(bool quiet);
    const std::string& address() const { return address_; }
    bool resource() const { return resource_; }
    bool loading() const { return content_ && content_->loading(); }
    bool failed() const { return content_ && content_->failed(); }
    double scrollY() const { return scrollY_; }
    // Takes effect at once; the view is let go on the next frame, and its load stops.
    void removeSelf() { removed_ = true; }
    bool removed() const { return removed_; }

  private:
    friend class WebViews;
    std::unique_ptr<WebContent> content_;
    Rect frame_;
    std::string address_;
    bool resource_ = false;
    std::function<bool(const UrlRequest&)> urlHandler_;
    Guard urlOwner_;
    bool quietFailure_ = false;
    bool removed_ = false;
    bool failureTold_ = false;
    bool dirty_ = true;
    double laidOutWidth_ = -1;
    double scrollY_ = 0;
    struct Drag
    {
        bool active = false; // finger ids are the device's, any int
        int id = 0;
        Point start;
        double scrollStart = 0;
        bool moved = false;
    } drag_;
};

class WebViews
{
  public:
    explicit WebViews(WebContentFactory* factory) : factory_(factory) {}
    std::shared_ptr<WebView> create(Rect frame);
    // True when a web view took the touch.
    bool handleTouch(const TouchInput& input);
    // Picks up finished loads; a page that failed says why on the console, once.
    void advance(Console& console);
    void draw(Canvas& canvas, Point contentSize);
    // The open views, bottom to top.
    const std::vector<std::shared_ptr<WebView>>& views() const { return views_; }
    std::size_t size() const { return views_.size(); }
    bool changed() const;

  private:
    WebContentFactory* factory_;
    std::vector<std::shared_ptr<WebView>> views_;
    bool changed_ = false;
};

} // namespace vesk::engine
