/*
 * Shows web pages by serving as the container that litehtml calls for fonts, text widths,
 * pictures, style sheets and painting. load only notes or starts the reading; poll takes in what
 * has arrived and builds the document, layout flows it to a width, and draw paints it at a scroll
 * position. After poll returns true the owner has to call layout again, since a new page or a
 * picture's size changes the flow. Addresses go through resolve and classify, which decide what a
 * page may reach. The contents made by one factory share its storage, measurer, loader and
 * litehtml context.
 */
#include "html_content.hpp"

#include "engine/engine.hpp"
#include "page_text.hpp"

#include <cmath>
#include <litehtml.h>
#include <litehtml/url.h>
#include <map>
#include <optional>
#include <unordered_map>

namespace vesk::platform {

namespace {

using engine::Affine;
using engine::Color;
using engine::Rect;

// Pages of the app are resolved under this made-up base, so that their relative links work like
// any others and can be told apart from the network's.
constexpr const char* localBase = "app:///";
constexpr std::size_t maxPicturesPerPage = 64;
constexpr std::size_t maxCachedWidths = 50000;

// Our own defaults for the elements that pages use; everything else is left to the page.
constexpr const char* defaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, li, form, blockquote, pre, center,
header, footer, section, article, nav, aside, main, figure, figcaption, address, hr, table { display: block }
head, script, style, title, meta, link, base, template, noscript { display: none }
li { display: list-item; list-style-type: disc }
ol > li { list-style-type: decimal }
ul, ol { margin-top: 1em; margin-bottom: 1em; padding-left: 30px }
body { margin: 8px; color: black }
p, blockquote, dl, pre, figure { margin-top: 1em; margin-bottom: 1em }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; font-weight: bold }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; font-weight: bold }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; font-weight: bold }
h4, h5, h6 { margin-top: 1.33em; margin-bottom: 1.33em; font-weight: bold }
b, strong, th { font-weight: bold }
i, em { font-style: italic }
a { color: #0645ad; text-decoration: underline; cursor: pointer }
center { text-align: center }
pre { white-space: pre; font-family: monospace }
hr { border-top: 1px solid #999; margin-top: 8px; margin-bottom: 8px; height: 0 }
img { display: inline-block }
table { display: table; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px }
blockquote { margin-left: 40px; margin-right: 40px }
)";

Color colorOf(const litehtml::web_color& c)
{
    return {c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0};
}

std::string lower(std::string s)
{
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Takes out "." and ".." the way a browser does, so that no address climbs above its root.
std::string withoutDotSegments(const std::string& path)
{
    const bool rooted = path.starts_with('/');
    std::vector<std::string> kept;
    bool trailingSlash = false;
    // The loop also runs once at start == path.size(), so "/a/" yields a last, empty segment,
    // which puts the final slash back when the parts are joined.
    for (std::size_t start = rooted ? 1 : 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        const bool last = end == path.size();
        if (segment == "..") {
            // With nothing left to remove, ".." is dropped: "/../x" becomes "/x".
            if (!kept.empty())
                kept.pop_back();
            trailingSlash = last;
        } else if (segment == ".") {
            trailingSlash = last;
        } else {
            kept.push_back(segment);
            trailingSlash = false;
        }
        start = end + 1;
    }
    std::string out = rooted ? "/" : "";
    for (std::size_t k = 0; k < kept.size(); ++k)
        out += (k ? "/" : "") + kept[k];
    // A path that ends in a dot segment names a directory: "/a/b/.." becomes "/a/", not "/a".
    if (trailingSlash && !kept.empty())
        out += '/';
    return out;
}

std::string resolve(const std::string& base, const std::string& reference)
{
    const litehtml::url r = litehtml::resolve(litehtml::url(base), litehtml::url(reference));
    return litehtml::url(r.scheme(), r.authority(), withoutDotSegments(r.path()), r.query(), r.fragment())
        .string();
}

// Where an absolute address may lead from a page: a page of the app may go to another page of
// the app or to the network; a page from the network only to the network.
engine::WebLink classify(const std::string& absolute, bool fromLocalPage)
{
    const litehtml::url u(absolute);
    const std::string scheme = lower(u.scheme());
    if (scheme == "http" || scheme == "https")
        return {absolute, false};
    if (scheme == "app" && fromLocalPage && u.path().size() > 1)
        return {u.path().substr(1), true};
    // The empty link stands for "leads nowhere"; mailto: and javascript: end here, as does an app:
    // address on a page from the network.
    return {};
}

// What a web view shows: HTML, or text; a server that names no type is taken at its word.
bool isPage(const std::string& contentType)
{
    // Parameters after the semicolon don't matter here: "Text/HTML; charset=utf-8" is compared as
    // "text/html".
    const std::string type = lower(contentType.substr(0, contentType.find(';')));
    return type.empty() || type == "text/html" || type == "application/xhtml+xml" || type == "text/plain";
}

} // namespace

// What the contents of one factory have in common. It is held by shared_ptr, so it lives on while
// any content still uses it, even when the factory is gone. The storage and the measurer aren't
// owned and must outlive it.
struct WebShared
{
    engine::Storage& storage;
    // May be null; the contents then estimate text sizes with roughMeasure.
    engine::TextMeasurer* measurer;
    WebLoader loader;
    litehtml::context context;

    WebShared(engine::Storage& s, engine::TextMeasurer* m, WebLimits limits)
        : storage(s), measurer(m), loader(limits)
    {
        context.load_master_stylesheet(defaultStyle);
    }
};

namespace {

// One web view's page. The litehtml side is inherited privately, so users see only WebContent. The
// document keeps a plain pointer to this object as its container, so it must go before the object
// does.
class HtmlContent final : public engine::WebContent, private litehtml::document_container
{
  public:
    explicit HtmlContent(std::shared_ptr<WebShared> shared) : shared_(std::move(shared)) {}
    ~HtmlContent() override
    {
        // The document goes first because litehtml calls back into its container while it is
        // destroyed. Left to the member order, doc_ would outlast fonts_ and pictures_, which are
        // declared after it.
        stop();
        doc_.reset();
    }

    void load(const std::string& address, bool resource) override
    {
        stop();
        // The old document must be gone before its fonts are cleared, as its font handles are
        // positions in fonts_. The width cache goes with them: its keys hold handles, and the next
        // page hands out the same numbers again from 1.
        doc_.reset();
        fonts_.clear();
        widths_.clear();
        failure_.clear();
        local_ = resource;
        height_ = 0;
        if (resource) {
            base_ = localBase + address;
            // Nothing is read yet. A missing page thus shows up in poll, the same way as a failed
            // fetch.
            resourcePending_ = address;
        } else {
            base_ = address;
            page_ = shared_->loader.fetch(address);
        }
    }

    bool poll() override
    {
        bool changed = false;
        if (resourcePending_) {
            const std::string path = *resourcePending_;
            // Cleared whatever the outcome, so that loading() turns false and the page is read
            // once.
            resourcePending_.reset();
            const auto text = shared_->storage.readResource(path);
            if (!text)
                failure_ = "no such page among the game's own";
            else if (text->size() > shared_->loader.limits().maxBytes)
                failure_ = "too large";
            else
                show(*text);
            changed = true;
        }
        if (page_ && page_->done()) {
            // Moving the fetch out empties page_, so loading() ends and the result is handled
            // once.
            const auto page = std::move(page_);
            if (!page->ok) {
                failure_ = page->error;
            } else if (!isPage(page->type)) {
                failure_ = "not a web page but " + page->type;
            } else {
                // Must be set before show: while the document is built, litehtml asks for style
                // sheets and pictures, whose relative addresses are resolved against base_.
                base_ = page->finalUrl;
                show(page->body);
            }
            changed = true;
        }
        for (auto& [key, picture] : pictures_) {
            if (!picture.fetch || !picture.fetch->done())
                continue;
            // Taken out so that the result is looked at once. A picture that failed, or whose size
            // can't be read, stays in the map without being ready: it measures 0 by 0 and isn't
            // asked for again.
            const auto fetch = std::move(picture.fetch);
            if (fetch->ok)
                if (const auto size = pictureSize(fetch->body)) {
                    picture.bytes = std::move(fetch->body);
                    picture.size = *size;
                    picture.ready = true;
                    changed = true;
                }
        }
        return changed;
    }

    void layout(double width) override
    {
        // At least one pixel, even for a view of no width.
        width_ = std::max(1, static_cast<int>(width));
        if (doc_) {
            doc_->render(width_);
            height_ = doc_->height();
        }
    }

    double contentHeight() const override { return height_; }

    void draw(engine::Canvas& canvas, Rect frame, double scrollY) override
    {
        if (!doc_)
            return;
        viewportHeight_ = static_cast<int>(frame.h);
        // Set only while the document draws. The painting callbacks do nothing when it is null, so
        // none of them can touch a canvas from an earlier frame.
        canvas_ = &canvas;
        // Takes page coordinates to the screen: with the frame at y 100 and a scroll of 40, a box
        // at page y 50 is drawn at 110.
        toScreen_ = Affine::translate(frame.x, frame.y - scrollY);
        // The clip is in page coordinates. Its extra pixel makes up for the fraction cut from
        // scrollY: a scroll of 10.7 in a frame 100 high shows the page down to 110.7, and the clip
        // reaches 111.
        const litehtml::position clip(0, static_cast<int>(scrollY), static_cast<int>(frame.w),
                                      static_cast<int>(frame.h) + 1);
        doc_->draw(0, 0, 0, &clip);
        canvas_ = nullptr;
    }

    // The point is in page coordinates, with the scroll already counted in.
    engine::WebLink linkAt(engine::Point p) const override
    {
        if (!doc_)
            return {};
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // The innermost element at the point is often a text or a picture inside the link, so the
        // search climbs through the parents to the nearest a with an href.
        for (auto el = doc_->root()->get_element_by_point(x, y, x, y); el; el = el->parent()) {
            const char* tag = el->get_tagName();
            const char* href = el->get_attr("href");
            if (!tag || lower(tag) != "a" || !href)
                continue;
            std::string h = href;
            litehtml::trim(h);
            if (h.empty() || h[0] == '#')
                return {}; // a place on the same page
            return classify(resolve(base_, h), local_);
        }
        return {};
    }

    bool loading() const override { return resourcePending_ || page_; }
    bool failed() const override { return !failure_.empty(); }
    std::string failure() const override { return failure_; }

  private:
    struct Font
    {
        engine::TextStyle style;
        int ascent = 0;
        int height = 0;
        bool underline = false;
        bool strike = false;
    };

    // A picture the page asked for, kept under its resolved address. Until ready is set, size
    // means nothing and the picture takes no room and isn't drawn.
    struct Picture
    {
        engine::WebLink source;
        std::shared_ptr<Fetch> fetch;
        std::string bytes; // fetched from the network; resource pictures are drawn by path
        PictureSize size;
        bool ready = false;
    };

    // Cancels the page's fetch and those of its pictures before letting go of them, so that poll
    // finds nothing of the old page after a new load.
    void stop()
    {
        if (page_)
            page_->cancel();
        page_.reset();
        resourcePending_.reset();
        for (auto& [key, picture] : pictures_)
            if (picture.fetch)
                picture.fetch->cancel();
        pictures_.clear();
    }

    void show(const std::string& html)
    {
        // The input is cut before conversion, which bounds the work on a huge page. The shape is
        // then taken from the converted text, so shape.cut is an offset into text and not into
        // html.
        std::string text = toUtf8(html.substr(0, maxLaidOutBytes));
        const PageShape shape = pageShape(text);
        // Tested before litehtml sees the page; doc_ stays null, and layout, draw and linkAt then
        // do nothing.
        if (shape.depth > maxNesting) {
            failure_ = "nested deeper than " + std::to_string(maxNesting) + " elements";
            return;
        }
        text.resize(shape.cut);
        // Must be reset before the document is built, because litehtml calls split_text during
        // that step.
        words_ = 0;
        doc_ = litehtml::document::createFromUTF8(text.c_str(), this, &shared_->context);
        if (!doc_)
            failure_ = "not laid out";
    }

    // Finds a picture that load_image has recorded, or null. A base given by the caller, such as a
    // style sheet's, goes before the page's own.
    Picture* picture(const char* src, const char* baseurl)
    {
        if (!src || !*src)
            return nullptr;
        const std::string base = baseurl && *baseurl ? baseurl : base_;
        const auto it = pictures_.find(resolve(base, src));
        return it == pictures_.end() ? nullptr : &it->second;
    }

    // Text metrics ------------------------------------------------------------------------

    engine::Point measure(const engine::TextStyle& style, const std::string& text) const
    {
        if (shared_->measurer)
            return shared_->measurer->measure(style, text);
        return roughMeasure(style.fontSize, text);
    }

    // The face name and the italic style are ignored; a font differs only in size, weight and
    // lines. The returned handle is the position in fonts_ plus one.
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* fm) override
    {
        Font f;
        f.style.fontSize = size;
        // CSS calls 700 bold and 400 normal; here 600 already counts as bold and 500 doesn't.
        f.style.bold = weight >= 600;
        f.underline = decoration & litehtml::font_decoration_underline;
        f.strike = decoration & litehtml::font_decoration_linethrough;
        f.height = std::max(1, static_cast<int>(std::lround(measure(f.style, "Ag").y)));
        // The baseline is put at four fifths of the height: a height of 20 gives an ascent of 16
        // and a descent of 4.
        f.ascent = static_cast<int>(std::lround(f.height * 0.8));
        if (fm) {
            fm->height = f.height;
            fm->ascent = f.ascent;
            fm->descent = f.height - f.ascent;
            fm->x_height = std::max(1, size / 2);
            // Spaces have to be drawn only when a line runs under or through them; otherwise the
            // underline would break between words.
            fm->draw_spaces = f.underline || f.strike;
        }
        fonts_.push_back(f);
        return fonts_.size(); // 0 is no font
    }

    // Erasing a font would shift the handles of those after it, so fonts stay until the next load.
    void delete_font(litehtml::uint_ptr) override {}

    const Font* font(litehtml::uint_ptr handle) const
    {
        return handle >= 1 && handle <= fonts_.size() ? &fonts_[handle - 1] : nullptr;
    }

    int text_width(const char* text, litehtml::uint_ptr handle) override
    {
        const Font* f = font(handle);
        if (!f || !text)
            return 0;
        // The handle contains only digits, so the first newline parts it from the text and two
        // different pairs can't share a key: font 3 with "the" is "3\nthe".
        std::string key = std::to_string(handle) + '\n' + text;
        if (const auto it = widths_.find(key); it != widths_.end())
            return it->second;
        // A full cache is emptied as a whole. Widths are only remembered measurements, so this
        // costs time and not correctness.
        if (widths_.size() > maxCachedWidths)
            widths_.clear();
        // litehtml counts in whole pixels. Rounding up keeps a word of 41.2 pixels inside its box
        // of 42.
        const int w = static_cast<int>(std::ceil(measure(f->style, text).x));
        widths_.emplace(std::move(key), w);
        return w;
    }

    void split_text(const char* text, const std::function<void(const char*)>& on_word,
                    const std::function<void(const char*)>& on_space) override
    {
        // Past the limit the rest of the text is left out, so that a wall of words can't
        // stall the frame that lays it out.
        splitWords(
            text,
            [&](const char* word) {
                if (words_ < maxWords)
                    ++words_, on_word(word);
            },
            [&](const char* space) {
                if (words_ < maxWords)
                    ++words_, on_space(space);
            });
    }

    // In whole numbers, multiplied first: 12pt is 16px and 10pt is 13px.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Works byte by byte. In the default C locale only ASCII letters change, so the bytes of
    // longer UTF-8 characters stay whole. Other transforms, such as capitalize, leave the text as
    // it is.
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override
    {
        for (auto& c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (tt == litehtml::text_transform_uppercase)
                c = static_cast<char>(std::toupper(u));
            else if (tt == litehtml::text_transform_lowercase)
                c = static_cast<char>(std::tolower(u));
        }
    }

    // Drawing ------------------------------------------------------------------------------

    void fill(const litehtml::position& p, const litehtml::web_color& c)
    {
        // Backgrounds, borders and text lines all come through here, so a transparent or empty box
        // is dropped in one place.
        if (canvas_ && c.alpha > 0 && p.width > 0 && p.height > 0)
            canvas_->fillRect(toScreen_, {double(p.x), double(p.y), double(p.width), double(p.height)},
                              colorOf(c), 1);
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& pos) override
    {
        const Font* f = font(handle);
        if (!canvas_ || !f || !text || !*text)
            return;
        engine::TextStyle style = f->style;
        style.color = colorOf(color);
        canvas_->drawText(toScreen_, {double(pos.x), double(pos.y), double(pos.width), double(pos.height)},
                          style, text, 1);
        // One pixel up to a height of 27, two from 28. For a height of 20 the underline lies 17
        // pixels below the text's top, just under the baseline at 16, and the strike at 11.
        const int thickness = std::max(1, f->height / 14);
        if (f->underline)
            fill({pos.x, pos.y + f->ascent + thickness, pos.width, thickness}, color);
        if (f->strike)
            fill({pos.x, pos.y + f->ascent - f->height / 4, pos.width, thickness}, color);
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        if (!canvas_ || marker.marker_type == litehtml::list_style_type_none)
            return;
        const auto& p = marker.pos;
        if (marker.marker_type == litehtml::list_style_type_square) {
            fill(p, marker.color);
            return;
        }
        // Any type but none and square becomes a filled disc, as large as the marker's box allows.
        const double r = std::min(p.width, p.height) / 2.0;
        canvas_->fillCircle(toScreen_, {p.x + p.width / 2.0, p.y + p.height / 2.0}, r, colorOf(marker.color),
                            1);
    }

    void load_image(const char* src, const char* baseurl, bool) override
    {
        if (!src || !*src)
            return;
        // The base is chosen as in picture(), so that later lookups find the same key.
        const std::string absolute = resolve(baseurl && *baseurl ? baseurl : base_, src);
        // A picture used many times on a page is fetched once. Past the limit a new one isn't
        // recorded, so it measures 0 by 0 like one that failed.
        if (pictures_.count(absolute) || pictures_.size() >= maxPicturesPerPage)
            return;
        const engine::WebLink source = classify(absolute, local_);
        if (source.empty())
            return; // a page from the network reaches no local file
        Picture& p = pictures_[absolute];
        p.source = source;
        if (source.resource) {
            // Read only to learn the size; the bytes are then dropped, as the canvas draws
            // resource pictures by path. Such a picture is ready at once, while one from the
            // network waits for poll.
            if (const auto bytes = shared_->storage.readResource(source.address))
                if (const auto size = pictureSize(*bytes)) {
                    p.size = *size;
                    p.ready = true;
                }
        } else {
            p.fetch = shared_->loader.fetch(source.address);
        }
    }

    void get_image_size(const char* src, const char* baseurl, litehtml::size& sz) override
    {
        const Picture* p = picture(src, baseurl);
        // Zero until the picture is ready. When it is, poll reports a change, and the next layout
        // gives it its room.
        sz.width = p && p->ready ? p->size.width : 0;
        sz.height = p && p->ready ? p->size.height : 0;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override
    {
        if (!canvas_)
            return;
        // The colour goes first, so that it shows only around the picture or through its clear
        // parts.
        fill(bg.clip_box, bg.color);
        const Picture* p = picture(bg.image.c_str(), bg.baseurl.c_str());
        if (!p || !p->ready || bg.image_size.width <= 0 || bg.image_size.height <= 0)
            return;
        const Rect place{double(bg.position_x), double(bg.position_y), double(bg.image_size.width),
                         double(bg.image_size.height)};
        if (p->source.resource)
            canvas_->drawImage(p->source.address, toScreen_, place, 1);
        else
            canvas_->drawImageBytes(p->source.address, p->bytes, toScreen_, place, 1);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& box,
                      bool) override
    {
        // Only the width and these two styles are looked at, so dashed or dotted sides are drawn
        // solid.
        const auto shown = [](const litehtml::border& side) {
            return side.width > 0 && side.style != litehtml::border_style_none &&
                   side.style != litehtml::border_style_hidden;
        };
        if (shown(b.top))
            fill({box.x, box.y, box.width, b.top.width}, b.top.color);
        // The sides lie inside the box: for one at y 10 and 100 high, a bottom border of 2 starts
        // at 108. Left and right are painted last and so cover the corners.
        if (shown(b.bottom))
            fill({box.x, box.bottom() - b.bottom.width, box.width, b.bottom.width}, b.bottom.color);
        if (shown(b.left))
            fill({box.x, box.y, b.left.width, box.height}, b.left.color);
        if (shown(b.right))
            fill({box.right() - b.right.width, box.y, b.right.width, box.height}, b.right.color);
    }

    // The page's surroundings ----------------------------------------------------------------

    void set_caption(const char*) override {}
    // The new base may itself be relative, so it is resolved against the old one. It holds for
    // links, pictures and style sheets looked up from then on.
    void set_base_url(const char* base) override
    {
        if (base && *base)
            base_ = resolve(base_, base);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}

    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override
    {
        // Style sheets come only with the app's own pages; a page from the network brings its
        // styles inline.
        const engine::WebLink source = classify(resolve(baseurl.empty() ? base_ : baseurl, url), local_);
        if (!source.resource)
            return;
        // A sheet that is missing or too large leaves text and baseurl untouched.
        if (const auto css = shared_->storage.readResource(source.address);
            css && css->size() <= shared_->loader.limits().maxBytes) {
            text = *css;
            baseurl = localBase + source.address;
        }
    }

    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    void get_client_rect(litehtml::position& client) const override
    {
        // The width comes from the last layout and the height from the last draw, so the height is
        // 0 until the view is first drawn.
        client = {0, 0, width_, viewportHeight_};
    }

    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override
    {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        // Queries on width see this view; those on device-width see the engine's whole content
        // size.
        media.width = width_;
        media.height = viewportHeight_;
        media.device_width = static_cast<int>(engine::Engine::contentSize.x);
        media.device_height = static_cast<int>(engine::Engine::contentSize.y);
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override
    {
        language = "ja";
        culture.clear();
    }

    // Declared first and so destroyed last, since the document uses the context inside it.
    std::shared_ptr<WebShared> shared_;
    litehtml::document::ptr doc_;
    std::shared_ptr<Fetch> page_;
    std::optional<std::string> resourcePending_;
    std::string base_;
    bool local_ = false;
    std::size_t words_ = 0; // words and spaces of the page so far
    std::string failure_;   // why the page failed; empty while it hasn't
    int width_ = 1;
    int viewportHeight_ = 0;
    double height_ = 0;
    std::vector<Font> fonts_;
    std::unordered_map<std::string, int> widths_;
    // Map entries stay where they are when others are added, so the pointers that picture()
    // returns aren't upset by load_image.
    std::map<std::string, Picture> pictures_;
    engine::Canvas* canvas_ = nullptr;
    Affine toScreen_;
};

} // namespace

HtmlContentFactory::HtmlContentFactory(engine::Storage& storage, engine::TextMeasurer* measurer,
                                       WebLimits limits)
    : shared_(std::make_shared<WebShared>(storage, measurer, limits))
{}

HtmlContentFactory::~HtmlContentFactory() = default;

std::unique_ptr<engine::WebContent> HtmlContentFactory::make()
{
    // A content gets its own reference to the shared state, and may therefore outlive the factory.
    return std::make_unique<HtmlContent>(shared_);
}

} // namespace vesk::platform
