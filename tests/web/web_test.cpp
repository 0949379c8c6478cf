/*
 * Runs the engine's web views with the real page loader and layout against a loopback server or
 * files on disk, and checks what they draw, where taps lead and how bad pages fail. WebEngine
 * joins the engine to fake devices: a fixed text measurer makes layout predictable and a recording
 * canvas keeps what was drawn. Tests request a page, run frames until it has loaded, then draw,
 * look up a word's rectangle and tap it. Frames must keep running while a page loads, because the
 * tests see its result through them. The last test covers the text helpers alone.
 */
#include "engine/fakes.hpp"
#include "loopback_server.hpp"
#include "platform/file_storage.hpp"
#include "platform/web/html_content.hpp"
#include "platform/web/page_text.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <time.h>

using namespace vesk;
using namespace vesk::engine;
using vesk::testing::LoopbackServer;

namespace {

namespace fs = std::filesystem;

// A frame's budget, on the processor: the sanitizers' build is several times slower and has none.
#ifdef __SANITIZE_ADDRESS__
constexpr double frameBudget = 1e9;
#else
// In seconds, like the processor clock it is compared with; frameMs is in milliseconds.
constexpr double frameBudget = Engine::frameMs / 1000;
#endif

// Every character is half the font size wide.
class FixedMeasurer : public TextMeasurer
{
  public:
    Point measure(const TextStyle& style, const std::string& text) override
    {
        // At size 16 the word Next is 4 x 8 = 32 wide and 19.2 high. size() counts bytes, so a
        // character of three bytes in UTF-8 is three times as wide.
        return {style.fontSize * 0.5 * static_cast<double>(text.size()), style.fontSize * 1.2};
    }
};

// Keeps what was drawn, in content points.
class RecordingCanvas : public Canvas
{
  public:
    struct Drawn
    {
        std::string what; // the text, or the picture's path or key
        Rect rect;
        bool bold = false;
    };
    std::vector<Drawn> texts, pictures;

    void drawImage(const std::string& path, const Affine& t, Rect local, double, const ImageRegion*) override
    {
        pictures.push_back({path, place(t, local)});
    }
    void drawImageBytes(const std::string& key, const std::string&, const Affine& t, Rect local,
                        double) override
    {
        pictures.push_back({key, place(t, local)});
    }
    // Shapes aren't kept, so a count of texts or pictures isn't upset by backgrounds.
    void fillRect(const Affine&, Rect, Color, double) override {}
    void fillCircle(const Affine&, Point, double, Color, double) override {}
    void drawText(const Affine& t, Rect local, const TextStyle& style, const std::string& text,
                  double) override
    {
        texts.push_back({text, place(t, local), style.bold});
    }

    // The first match, or null when nothing matches. Pages are drawn word by word, so ask for
    // "Hello", not "Hello there". The pointer leads into this canvas and is good only as long as
    // the canvas is there and unchanged.
    const Drawn* text(const std::string& s) const
    {
        for (const auto& d : texts)
            if (d.what == s)
                return &d;
        return nullptr;
    }

  private:
    static Rect place(const Affine& t, Rect r)
    {
        // Moves the corner and keeps the size, which is right for a transform that shifts without
        // scaling or turning.
        const Point p = t.apply({r.x, r.y});
        return {p.x, p.y, r.w, r.h};
    }
};

// The engine with real web pages on fake devices.
struct WebEngine
{
    // Without resources of its own the factory reads the empty memory storage below. A storage
    // passed in is used by reference and must outlive this object.
    explicit WebEngine(platform::WebLimits limits = {}, Storage* resources = nullptr)
        : factory(resources ? *resources : storage, &measurer, limits)
    {}

    vesk::testing::RecordingAudio audio;
    vesk::testing::MemoryStorage storage;
    vesk::testing::QuietSystem system;
    FixedMeasurer measurer;
    platform::HtmlContentFactory factory;
    std::vector<std::string> console;
    // Declared last because it holds on to the members above. It is thus built after them and
    // destroyed before them, while its devices and the console list still exist.
    Engine engine{{audio, storage, system, &measurer, &factory,
                   [this](const std::string& line) { console.push_back(line); }}};

    // Runs frames until the condition holds or the real time is up; pages load in real time.
    bool runUntil(const std::function<bool()>& done, double seconds = 5)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            engine.frame();
            // Asked after the frame, so the condition sees what that frame did.
            if (done())
                return true;
            // Gives the loading thread and the server time to work instead of spinning through
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Runs frames as runUntil does, timing each one with its drawing: the slowest, or a negative
    // number when the time was up first. Timed on this thread's own processor clock, so that a
    // busy machine that sets the test aside for a moment doesn't count as a slow frame.
    double slowestFrameUntil(const std::function<bool()>& done, double seconds = 5)
    {
        const auto busy = [] {
            timespec t{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
        };
        double slowest = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Only the frame and its drawing lie between the two readings. The condition and the
            // sleep are left out.
            const double start = busy();
            engine.frame();
            draw();
            slowest = std::max(slowest, busy() - start);
            if (done())
                return slowest;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // No real time is negative, so callers check for at least 0 before they compare with the
        // budget.
        return -1;
    }
    bool loaded(const std::shared_ptr<WebView>& v, double seconds = 5)
    {
        // The comma runs one more frame after loading has ended and makes the result true. A page
        // that failed has also stopped loading, so tests that care ask failed() as well.
        return runUntil([&] { return !v->loading(); }, seconds) && (engine.frame(), true);
    }
    RecordingCanvas draw()
    {
        RecordingCanvas c;
        engine.draw(c);
        return c;
    }
    // Each phase gets a frame of its own, so that the engine sees the finger down before it lifts.
    void tap(Point p)
    {
        engine.touch({1, Phase::Began, p});
        engine.frame();
        engine.touch({1, Phase::Ended, p});
        engine.frame();
    }
    // Goes the whole way in one move, with another finger id than tap uses.
    void drag(Point from, Point to)
    {
        engine.touch({2, Phase::Began, from});
        engine.frame();
        engine.touch({2, Phase::Moved, to});
        engine.frame();
        engine.touch({2, Phase::Ended, to});
        engine.frame();
    }
};

// Where a text was drawn; a failure when it wasn't.
Rect rectOf(const RecordingCanvas& c, const std::string& text)
{
    if (const auto* d = c.text(text))
        return d->rect;
    ADD_FAILURE() << "not drawn: " << text;
    // Lets the test run on without a null pointer. A tap at the centre of this rectangle lands far
    // outside the views.
    return {-1000, -1000, 0, 0};
}

Point centre(Rect r)
{
    return {r.x + r.w / 2, r.y + r.h / 2};
}

} // namespace

TEST(WebView, RemotePageIsLaidOutAndATappedLinkReachesTheHandlerAbsolute)
{
    LoopbackServer server;
    server.page("/dir/index.html", "<html><body><h1>Welcome</h1><p>Hello there</p>"
                                   "<p><a href=\"../next.html?q=1\">Next</a></p></body></html>");
    WebEngine w;
    auto view = w.engine.webViews().create({40, 20, 400, 280});
    std::vector<std::string> asked;
    view->onUrlRequest([&](const UrlRequest& r) {
        asked.push_back(r.url);
        // True means that the handler has dealt with the link, so the view stays on its page.
        return true;
    });
    view->request(server.url("/dir/index.html"));
    ASSERT_TRUE(w.loaded(view));
    ASSERT_FALSE(view->failed());

    ASSERT_TRUE(w.engine.needsDraw());
    const RecordingCanvas c = w.draw();
    const auto* welcome = c.text("Welcome");
    const auto* hello = c.text("Hello");
    const auto* next = c.text("Next");
    // Asserted, not merely expected, since the pointers are followed below.
    ASSERT_TRUE(welcome && hello && c.text("there") && next);
    EXPECT_TRUE(welcome->bold);
    EXPECT_FALSE(hello->bold);
    // Laid out in the frame, one block under the other.
    EXPECT_GE(welcome->rect.x, 40);
    EXPECT_GE(welcome->rect.y, 20);
    EXPECT_GT(hello->rect.y, welcome->rect.y);
    EXPECT_GT(next->rect.y, hello->rect.y);
    // Drawing has used up the request to draw; with nothing changed the screen may stay as it is.
    EXPECT_FALSE(w.engine.needsDraw());

    // A tap beside the link is no link.
    w.tap({next->rect.x + 200, next->rect.y + 2});
    EXPECT_TRUE(asked.empty());
    w.tap(centre(next->rect));
    // The link ../next.html?q=1 on /dir/index.html climbs out of /dir/ and keeps its query.
    EXPECT_EQ(asked, std::vector<std::string>{server.url("/next.html?q=1")});
    EXPECT_EQ(view->address(), server.url("/dir/index.html")); // the handler took it
}

TEST(WebView, RemotePictureIsFetchedAndDrawnFromItsBytes)
{
    LoopbackServer server;
    server.page("/p/", "<body style=\"margin:0\"><img src=\"pic.png\">After</body>");
    // A PNG header is all that the layout reads: 30 x 12.
    server.route("/p/pic.png",
                 {LoopbackServer::Kind::Page,
                  std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x1e\0\0\0\x0c", 24), "image/png"});
    WebEngine w;
    auto view = w.engine.webViews().create({10, 0, 300, 100});
    view->request(server.url("/p/"));
    RecordingCanvas c;
    // The picture is fetched after the page that names it, so the end of the page's loading
    // wouldn't be enough to wait for. The condition draws into c, which leaves the successful
    // drawing there for the checks below.
    ASSERT_TRUE(w.runUntil([&] { return (c = w.draw()).pictures.size() == 1; }));
    EXPECT_EQ(c.pictures[0].what, server.url("/p/pic.png"));
    // The view stands at x 10 and the page has no margin.
    EXPECT_EQ(c.pictures[0].rect.x, 10);
    EXPECT_EQ(c.pictures[0].rect.w, 30);
    EXPECT_EQ(c.pictures[0].rect.h, 12);
    // The text follows the picture on the same line: 10 for the view and 30 for the picture make
    // 40.
    EXPECT_GE(rectOf(c, "After").x, 40); // laid out again once its size was known
}

TEST(WebView, FollowsALinkThatNoHandlerTakesEvenAcrossARedirect)
{
    LoopbackServer server;
    server.page("/a", "<body><a href=\"/b\">Onward</a></body>");
    server.route("/b", {LoopbackServer::Kind::Redirect, "/c/"});
    server.page("/c/", "<body><a href=\"d\">Arrived</a></body>");
    WebEngine w;
    auto view = w.engine.webViews().create({0, 0, 300, 200});
    // False leaves the link to the view, which then follows it by itself.
    view->onUrlRequest([](const UrlRequest&) { return false; });
    view->request(server.url("/a"));
    ASSERT_TRUE(w.loaded(view));
    w.tap(centre(rectOf(w.draw(), "Onward")));
    // Just after the tap the address is still the one that the link named; the redirect is learnt
    // only by loading it.
    EXPECT_EQ(view->address(), server.url("/b"));
    ASSERT_TRUE(w.loaded(view));
    const Rect arrived = rectOf(w.draw(), "Arrived");
    // Relative links resolve against where the redirect led.
    std::string asked;
    view->onUrlRequest([&](const UrlRequest& r) {
        asked = r.url;
        return true;
    });
    w.tap(centre(arrived));
    // Against /c/ the link d is /c/d. Against /b, the address that was tapped, it would have been
    // /d.
    EXPECT_EQ(asked, server.url("/c/d"));
}

TEST(WebView, DragScrollsWithinThePageAndIsNoTap)
{
    LoopbackServer server;
    std::string html = "<body style=\"margin:0\">";
    // Forty lines of 20 make a page 800 high in a view 100 high. Each line is a link, so that a
    // drag wrongly taken for a tap would be noticed.
    for (int i = 0; i < 40; ++i)
        html += "<p style=\"margin:0;height:20px\"><a href=\"/l" + std::to_string(i) + "\">Line" +
                std::to_string(i) + "</a></p>";
    server.page("/long", html + "</body>");
    WebEngine w;
    auto view = w.engine.webViews().create({0, 100, 200, 100});
    int asked = 0;
    view->onUrlRequest([&](const UrlRequest&) { return ++asked, true; });
    view->request(server.url("/long"));
    ASSERT_TRUE(w.loaded(view));
    // Kept from before the scroll, so that the test doesn't depend on where a line stands within
    // its paragraph.
    const double before = rectOf(w.draw(), "Line4").y;

    w.drag({50, 190}, {50, 130});
    // The finger went up from 190 to 130, and the page follows it one to one.
    EXPECT_EQ(view->scrollY(), 60);
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(w.engine.needsDraw());
    EXPECT_EQ(rectOf(w.draw(), "Line4").y, before - 60);

    // Not past either end.
    w.drag({50, 105}, {50, 105 - 5000});
    // The page ends when its last 100 points fill the view: 800 - 100 = 700, however far the
    // finger goes.
    EXPECT_EQ(view->scrollY(), 40 * 20 - 100);
    w.drag({50, 105}, {50, 105 + 5000});
    EXPECT_EQ(view->scrollY(), 0);

    // A touch outside the frame goes to the stage.
    w.drag({50, 90}, {50, 20});
    // The view begins at y 100 and the finger went down at 90. Had the view taken it, the 70
    // points upwards would have scrolled the page.
    EXPECT_EQ(view->scrollY(), 0);
}

TEST(WebView, LocalPageLinksToAnotherLocalPageAndShowsItsPicture)
{
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vesk-web-" + std::to_string(::getpid()));
    fs::create_directories(root / "html" / "img");
    // The stream is a temporary, so the file is written out and closed at the end of the
    // statement, before the page is asked for.
    std::ofstream(root / "html" / "a.html") << "<body><img src=\"img/pic.png\"><a href=\"b.html\">Second</a>"
                                               "<a href=\"file:///etc/passwd\">Outside</a></body>";
    std::ofstream(root / "html" / "b.html") << "<body><p style=\"font-weight:bold\">Page B</p></body>";
    // A PNG header is all that the layout reads: 30 x 12.
    std::ofstream(root / "html" / "img" / "pic.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x1e\0\0\0\x0c", 24);
    platform::FileStorage files(root, root / "documents");

    // The views read from this folder instead of the memory storage; files is declared first and
    // so outlives the engine.
    WebEngine w({}, &files);
    auto view = w.engine.webViews().create({10, 10, 300, 200});
    // The true marks the address as a path among the resources, which resource() tells again
    // further down.
    view->request("html/a.html", true);
    ASSERT_TRUE(w.loaded(view));
    RecordingCanvas c = w.draw();
    ASSERT_EQ(c.pictures.size(), 1u);
    // The picture's path is resolved against the page's folder, so img/pic.png in html/a.html
    // becomes html/img/pic.png.
    EXPECT_EQ(c.pictures[0].what, "html/img/pic.png");
    EXPECT_EQ(c.pictures[0].rect.w, 30);
    EXPECT_EQ(c.pictures[0].rect.h, 12);

    // Even a page of the app doesn't lead to a file outside its resources.
    w.tap(centre(rectOf(c, "Outside")));
    // No handler is set here, so it is the view itself that refuses the link.
    EXPECT_EQ(view->address(), "html/a.html");

    w.tap(centre(rectOf(c, "Second")));
    EXPECT_EQ(view->address(), "html/b.html");
    // Following a link from a local page leads to another resource, not to a network address.
    EXPECT_TRUE(view->resource());
    ASSERT_TRUE(w.loaded(view));
    c = w.draw();
    ASSERT_TRUE(c.text("B"));
    EXPECT_TRUE(c.text("B")->bold);
    fs::remove_all(root);
}

TEST(WebView, PageFromTheNetworkReachesNoLocalFile)
{
    LoopbackServer server;
    server.page("/p", "<body><img src=\"file:///usr/share/pixmaps/debian-logo.png\" width=10 height=10>"
                      "<a href=\"file:///etc/passwd\">Passwords</a> <a href=\"app:///html/a.html\">Local</a> "
                      "<a href=\"javascript:go()\">Script</a></body>");
    WebEngine w;
    auto view = w.engine.webViews().create({0, 0, 400, 200});
    int asked = 0;
    // The handler takes nothing, so a link that got as far as this would be both counted and
    // followed. A count of 0 shows that these are refused before the handler is asked.
    view->onUrlRequest([&](const UrlRequest&) { return ++asked, false; });
    view->request(server.url("/p"));
    ASSERT_TRUE(w.loaded(view));
    const RecordingCanvas c = w.draw();
    // The page gives the picture a size of its own, so its absence isn't for want of dimensions.
    EXPECT_TRUE(c.pictures.empty());
    for (const char* word : {"Passwords", "Local", "Script"}) {
        ASSERT_TRUE(c.text(word)) << word;
        w.tap(centre(rectOf(c, word)));
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(view->address(), server.url("/p"));
    // Not only is the address the same, no new load was started either.
    EXPECT_FALSE(view->loading());
}

TEST(WebView, FailingPageShowsANoticeWithinItsLimitsWhileFramesRun)
{
    LoopbackServer server;
    server.route("/forever", {LoopbackServer::Kind::Forever});
    server.route("/silent", {LoopbackServer::Kind::Silent});
    server.route("/to-file", {LoopbackServer::Kind::Redirect, "file:///etc/passwd"});
    struct Case
    {
        std::string address;
        // How long the failure may take in real time. Addresses whose scheme is refused get 1
        // second, those that go to the network 3.
        double withinSeconds;
    };
    const std::vector<Case> cases{{server.url("/forever"), 3}, {server.url("/silent"), 3},
                                  {server.url("/missing"), 3}, {server.url("/to-file"), 3},
                                  {"http://127.0.0.1:1/", 3},  {"ftp://127.0.0.1/", 1},
                                  {"file:///etc/passwd", 1}};
    WebEngine w({800, 256 * 1024, 5});
    for (const auto& c : cases) {
        auto view = w.engine.webViews().create({0, 0, 200, 100});
        // Two views ask for the same address, one of them quiet, so a single case shows both ways
        // of failing.
        auto quiet = w.engine.webViews().create({0, 150, 200, 100});
        quiet->setQuietFailure(true);
        view->request(c.address);
        quiet->request(c.address);
        const double slowest =
            w.slowestFrameUntil([&] { return view->failed() && quiet->failed(); }, c.withinSeconds);
        // A negative result means that the time was up before both views had failed.
        ASSERT_GE(slowest, 0) << c.address << " has not failed";
        EXPECT_LT(slowest, frameBudget) << c.address;
        const RecordingCanvas drawn = w.draw();
        ASSERT_EQ(drawn.texts.size(), 1u) << c.address; // the quiet one shows nothing
        EXPECT_EQ(drawn.texts[0].what, WebView::failureNotice);
        // The loud view covers y 0 to 100 and the quiet one starts at 150, so this tells whose
        // notice it is.
        EXPECT_LT(drawn.texts[0].rect.y, 100);
        view->removeSelf();
        quiet->removeSelf();
        // The removal is carried out by a frame. Without it the next case could still draw these
        // views.
        w.engine.frame();
    }
}

TEST(WebView, HostileServersEndInOneConsoleLineWhileFramesKeepTheirPace)
{
    LoopbackServer server;
    server.route("/chunked", {LoopbackServer::Kind::Chunked});
    server.route("/stall", {LoopbackServer::Kind::Stall});
    server.route("/huge", {LoopbackServer::Kind::Huge});
    // Leads to itself, so that only a limit on redirects ends it.
    server.route("/loop", {LoopbackServer::Kind::Redirect, "/loop"});
    // The header promises gzip and the body is plain text, so decoding has to fail.
    server.route("/gzip", {LoopbackServer::Kind::Page, "<html>not gzip at all</html>", "text/html",
                           "Content-Encoding: gzip\r\n"});
    server.route("/png", {LoopbackServer::Kind::Page, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "image/png"});
    server.route("/binary",
                 {LoopbackServer::Kind::Page, std::string(4096, '\0'), "application/octet-stream"});
    // Elements that are opened and never closed, each one inside the last.
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<div>";
    server.page("/deep", deep);
    server.route("/sjis", {LoopbackServer::Kind::Page, "<p>\x82\xa0\x82\xa2 \xff\xfe ok</p>",
                           "text/html; charset=shift_jis"});
    struct Case
    {
        const char* path;
        const char* says; // in the console line; null where the page shows
    } cases[] = {
        {"/chunked", "too large"},
        {"/stall", "Timeout"},
        {"/huge", "too large"},
        {"/loop", "redirect"},
        {"/gzip", "Encoding"},
        {"/png", "not a web page but image/png"},
        {"/binary", "not a web page but application/octet-stream"},
        {"/deep", "nested deeper"},
        {"/sjis", nullptr},
    };
    WebEngine w({800, 256 * 1024, 5});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // One engine serves all the cases, so an earlier case's line would spoil the count.
        w.console.clear();
        auto view = w.engine.webViews().create({0, 0, 200, 100});
        view->request(server.url(c.path));
        // The game's frames keep their pace while the page loads and fails off their thread.
        const double slowest = w.slowestFrameUntil([&] { return !view->loading(); }, 3);
        ASSERT_GE(slowest, 0) << "still loading";
        EXPECT_LT(slowest, frameBudget);
        // The condition is never true, so this just runs frames for 50 ms, in which a second line
        // would turn up.
        w.runUntil([] { return false; }, 0.05); // and say nothing more afterwards
        // A case with no expected words is one whose page must show.
        EXPECT_EQ(view->failed(), c.says != nullptr);
        if (c.says) {
            ASSERT_EQ(w.console.size(), 1u);
            // The line has to name the address as well as the reason, or a reader couldn't tell
            // which page failed.
            EXPECT_NE(w.console[0].find(server.url(c.path)), std::string::npos) << w.console[0];
            EXPECT_NE(w.console[0].find(c.says), std::string::npos) << w.console[0];
        } else {
            // The message is built only when the check fails, and then the list has a first line.
            EXPECT_TRUE(w.console.empty()) << w.console[0];
        }
        view->removeSelf();
        w.engine.frame();
    }
}

TEST(WebView, HostilePagesFailOrShowWithoutStallingAFrame)
{
    LoopbackServer server;
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<div>";
    server.page("/deep", deep + "deep");
    // Tags cut short, absurd spans and sizes, invalid UTF-8, a missing picture and zero bytes. A
    // browser would still show something, and so must the view.
    server.page("/broken",
                std::string("<ta<ble><<tr><td colspan=99999999 rowspan=-4>\xff\xfe\xc3<b><i></b></i>"
                            "<img src=\"/none.png\" width=100000 height=100000><a href=\"\xc3\">x") +
                    std::string(64, '\0') + "</td>");
    // Near the size limit, in many small elements.
    std::string wide = "<body>";
    // The loop runs up to a size, not a count, and numbers the words so that they differ.
    for (int i = 0; wide.size() < 1900 * 1024; ++i)
        wide += "<span>word" + std::to_string(i) + "</span> ";
    server.page("/wide", wide);
    // One paragraph of words to the size limit: shown, in part.
    std::string words = "<p>";
    while (words.size() < 1900 * 1024)
        words += "word ";
    server.page("/words", words);
    // The default limits apply here, since pages of 1900 KB are expected to load.
    WebEngine w;
    auto deepView = w.engine.webViews().create({0, 0, 200, 100});
    auto brokenView = w.engine.webViews().create({0, 100, 200, 100});
    auto wideView = w.engine.webViews().create({200, 0, 200, 300});
    deepView->request(server.url("/deep"));
    brokenView->request(server.url("/broken"));
    wideView->request(server.url("/wide"));
    auto wordsView = w.engine.webViews().create({400, 0, 200, 300});
    wordsView->request(server.url("/words"));
    // All four load side by side, so the slowest frame also covers the case of several being laid
    // out close together.
    const double slowest = w.slowestFrameUntil([&] {
        return !deepView->loading() && !brokenView->loading() && !wideView->loading() &&
               !wordsView->loading();
    });
    ASSERT_GE(slowest, 0) << "still loading";
    EXPECT_LT(slowest, frameBudget); // laid out on the game's thread, within a frame
    // Too deep a page is refused outright, while the other three show what they can.
    EXPECT_TRUE(deepView->failed());
    EXPECT_FALSE(brokenView->failed());
    EXPECT_FALSE(wideView->failed());
    EXPECT_FALSE(wordsView->failed());
    w.draw();
    // The drag falls on the wide page and the tap on the broken one. Nothing is checked
    // afterwards; handling them without a crash is the test.
    w.drag({300, 290}, {300, 10});
    w.tap({100, 150});
}

TEST(WebView, RemovedOrHiddenViewStopsLoadingAndTakesNoTouch)
{
    LoopbackServer server;
    server.route("/silent", {LoopbackServer::Kind::Silent});
    server.page("/p", "<body><a href=\"/x\">Link</a></body>");
    WebEngine w;
    auto loading = w.engine.webViews().create({0, 0, 100, 100});
    loading->request(server.url("/silent"));
    w.engine.frame();
    // The server never answers this path, which makes certain that the view is removed in the
    // middle of a load.
    ASSERT_TRUE(loading->loading());
    loading->removeSelf();
    w.engine.frame();
    EXPECT_EQ(w.engine.webViews().size(), 0u);
    loading.reset(); // its load is given up; nothing waits for it

    auto view = w.engine.webViews().create({0, 0, 200, 100});
    int asked = 0;
    view->onUrlRequest([&](const UrlRequest&) { return ++asked, true; });
    view->request(server.url("/p"));
    ASSERT_TRUE(w.loaded(view));
    // Measured while the link is visible. The same point is tapped again when the view is hidden
    // and when it is back.
    const Point link = centre(rectOf(w.draw(), "Link"));
    // Hidden above the screen: not drawn, and a touch where it stood goes through.
    view->setFrame({0, -100, 200, 100});
    // The view now ends at y 0, just off the screen, and the place it has left must be drawn
    // again.
    EXPECT_TRUE(w.engine.needsDraw());
    EXPECT_TRUE(w.draw().texts.empty());
    w.tap(link);
    EXPECT_EQ(asked, 0);
    view->setFrame({0, 0, 200, 100});
    w.tap(link);
    // Coming back needs no new request: the page was kept while the view was away.
    EXPECT_EQ(asked, 1);
}

TEST(WebView, HandlerMayRebuildTheViewsFromInsideTheTap)
{
    LoopbackServer server;
    server.page("/ad", "<body style=\"margin:0\"><a href=\"http://example.invalid/\">Buy</a></body>");
    WebEngine w;
    std::shared_ptr<WebView> ad;
    std::vector<std::string> opened;
    // A std::function, because the handler inside calls it again. The handler holds a reference to
    // it, so it must exist for as long as links can be tapped.
    std::function<void()> build = [&] {
        if (ad)
            ad->removeSelf();
        // When called from the handler, this gives up the test's hold on the very view whose
        // handler is running. That view and its handler have to last until the call returns.
        ad = w.engine.webViews().create({0, 0, 200, 50});
        ad->onUrlRequest([&](const UrlRequest& r) {
            opened.push_back(r.url);
            // Before returning true, so the engine comes back from the handler to find its list of
            // views changed.
            build();
            return true;
        });
        ad->request(server.url("/ad"));
    };
    build();
    ASSERT_TRUE(w.loaded(ad));
    w.tap(centre(rectOf(w.draw(), "Buy")));
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.invalid/"});
    // The old view is gone and the new one in place, not both.
    EXPECT_EQ(w.engine.webViews().size(), 1u);
    ASSERT_TRUE(w.loaded(ad));
    EXPECT_TRUE(w.draw().text("Buy"));
}

TEST(PageText, SplitsChineseAndJapaneseByCharacterAndRepairsBrokenText)
{
    std::vector<std::string> parts;
    // Words and spaces arrive through two callbacks. Both add to the same list, which thereby also
    // checks their order.
    platform::splitWords(
        "ab 漢字かな,x", [&](const char* w) { parts.push_back(w); },
        [&](const char* s) { parts.push_back(s); });
    // Latin letters stay together, each Chinese or Japanese character stands alone, and the comma
    // stays with the x that follows it.
    EXPECT_EQ(parts, (std::vector<std::string>{"ab", " ", "漢", "字", "か", "な", ",x"}));
    // The byte order mark at the start is dropped. The stray ff and the c3 that lacks its second
    // byte each become one replacement character, U+FFFD.
    EXPECT_EQ(platform::toUtf8("\xEF\xBB\xBFok\xff\xc3"), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
    const std::string html = "<div><p>a<p>b<br><img/><!-- <div> --><script>\"<div>\"</script></div><b>";
    // The div inside the comment and the one inside the script are text, not elements; counting
    // either would give a greater depth.
    EXPECT_EQ(platform::pageShape(html).depth, 1);
    // Six elements are allowed: div, p, p, br, img and script. The seventh is the closing <b>,
    // three characters long, so the cut falls at its start.
    EXPECT_EQ(platform::pageShape(html, 6).cut, html.size() - 3);
}
