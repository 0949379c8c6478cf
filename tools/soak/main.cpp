// vesk-soak: plays the headless game with random input from a seed, from several save points,
// and checks after every batch that nothing was left broken. A failure prints the seed and writes
// the run as a replay script, so that it can be played again with vesk-replay.
#include "engine/button.hpp"
#include "game/data/record.hpp"
#include "game/data/save_store.hpp"
#include "options.hpp"
#include "runner.hpp"
#include "state.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// From the sanitizers' runtime when the build has them, else null.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace fs = std::filesystem;
using namespace vesk;
using nlohmann::json;

namespace {

// Where a run starts: the record written before start-up (none for a first launch) and the
// commands that bring the game to the point, from the title.
struct SavePoint
{
    std::string name;
    // Kept as compact JSON text: dump() without an indent gives one line, which the script needs
    // because it holds one command per line.
    std::optional<std::string> record;
    std::vector<std::string> start;
};

std::vector<SavePoint> readSavePoints(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory order is unspecified. Sorting ties a run number to the same save point while the
    // folder is unchanged, so a seed repeats its runs.
    std::sort(files.begin(), files.end());
    std::vector<SavePoint> points;
    for (const auto& file : files) {
        std::ifstream in(file);
        // Malformed JSON, or a missing "start" below, throws; main reports the message and exits
        // with 2.
        const json j = json::parse(in);
        SavePoint p{file.stem().string(), std::nullopt, {}};
        if (j.contains("record"))
            p.record = j.at("record").dump();
        for (const auto& line : j.at("start"))
            p.start.push_back(line.get<std::string>());
        points.push_back(std::move(p));
    }
    // main takes the run number modulo the number of points, so an empty list would divide by
    // zero.
    if (points.empty())
        throw std::runtime_error("no save points in " + folder.string());
    return points;
}

// The loops that only their own views may keep playing, by channel.
const std::map<int, std::vector<std::string>> loopOwners = {
    {19, {"scene.vesk.main_a_door"}},
    {21, {"scene.vesk.main_d_desk_radio"}},
    {23, {"scene.vesk.main_d_stove", "scene.vesk.main_c_suidou"}},
    {24, {"scene.vesk.main_d_stove"}},
    {26,
     {"scene.vesk.main_c_water", "scene.vesk.sub_c_water", "scene.vesk.ue_c_water2",
      "scene.vesk.x_b_barrel_sita"}},
};

// Cut-scenes and the ending hold the blocker in front for as long as they run.
bool holdsBlocker(const std::string& scene)
{
    return scene.find(".anim_") != std::string::npos || scene == "scene.vesk.ending";
}

// Counts the object itself and everything beneath it, so a group with two leaves gives 3.
std::size_t countNodes(const engine::DisplayObject& o)
{
    std::size_t n = 1;
    if (const auto* group = dynamic_cast<const engine::Group*>(&o))
        for (const auto& child : group->children())
            n += countNodes(*child);
    return n;
}

// Appends the bounds of enabled buttons in the subtree, parents before children. A disabled button
// is left out, but its children are still searched.
void collectButtons(const engine::DisplayObject& o, std::vector<engine::Rect>& out)
{
    // Drops the whole branch only when it is both fully transparent and closed to touches; an
    // invisible object that still takes touches stays a candidate.
    if (o.effectiveAlpha() <= 0 && !o.hitTestable())
        return;
    if (const auto* b = dynamic_cast<const engine::Button*>(&o); b && b->enabled())
        out.push_back(b->contentBounds());
    if (const auto* group = dynamic_cast<const engine::Group*>(&o))
        for (const auto& child : group->children())
            collectButtons(*child, out);
}

// The run under way, written out if the process dies, so that a crash can be replayed too.
const std::vector<std::string>* liveScript = nullptr;
// Every view a quiet check found the game in, to show how far the input got.
std::set<std::string> viewsReached;
// Set by main before the run is built, to the same name that an ordinary failure of that run would
// use.
std::string liveFile;

// How much of each kind of input the runs gave, to show that the mix reached the game.
struct Tally
{
    long taps = 0, drags = 0, severalFingers = 0, cancels = 0, waits = 0, backs = 0, alerts = 0, selects = 0;
} tally;

void writeLiveScript()
{
    // Null between runs and once a run has ended or thrown, so a death at such a time writes
    // nothing.
    if (!liveScript)
        return;
    // An earlier file of the same name is emptied first. The commands follow with no heading,
    // while the file that main writes begins with two # lines.
    const int fd = ::open(liveFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    for (const auto& line : *liveScript) {
        // The results are taken only to quiet the compiler: the process is already dying, so a
        // failed write can't be handled.
        [[maybe_unused]] auto a = ::write(fd, line.data(), line.size());
        [[maybe_unused]] auto b = ::write(fd, "\n", 1);
    }
    ::close(fd);
    const std::string note = "vesk-soak: the run that died is in " + liveFile + "\n";
    [[maybe_unused]] auto c = ::write(2, note.data(), note.size());
}

void onFatalSignal(int signal)
{
    writeLiveScript();
    // With the default action restored, raising the signal again ends the process with its real
    // cause, so the caller sees a crash and not a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Thrown when a check finds broken state. As a std::exception it reaches the same handler in main
// as errors thrown by the game itself.
struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct Options
{
    std::uint64_t seed = 1;
    long inputs = 5000;
    double seconds = 0; // when set, runs until then instead of counting inputs
    long perRun = 1500;
    fs::path saves;
    fs::path failures = ".";
};

// One game world driven from one seed. Input goes through command() as text, so what is played and
// what is recorded can't differ.
class Run
{
  public:
    Run(const SavePoint& point, std::uint64_t seed, platform::FileStorage& storage,
        platform::SilentAudio& audio)
        : rng_(seed), world_(storage, audio, system_, 960, 640, [](const std::string&) {}), storage_(storage)
    {
        if (point.record)
            script_.push_back("save " + *point.record);
        for (const auto& line : point.start)
            command(line);
    }

    // Plays n random inputs in batches and checks after each one.
    void play(long n, long& done)
    {
        long batches = 0;
        while (n > 0) {
            // The last batch is cut to what remains, so exactly n inputs are given. The commands
            // that quietCheck adds aren't counted.
            const long batch = std::min<long>(n, std::uniform_int_distribution<long>(5, 40)(rng_));
            for (long i = 0; i < batch; ++i)
                randomInput();
            n -= batch;
            // Counted before the check, so a batch that fails is included in the total.
            done += batch;
            // Fingers may still be down and changes under way here, so check() tests only what
            // must hold at any moment; the stricter tests wait for quietCheck().
            check();
            if (++batches % 6 == 0)
                quietCheck();
        }
        quietCheck();
    }

    // A reference to the member, so main can keep its address while the list grows. It is valid as
    // long as the Run is.
    const std::vector<std::string>& script() const { return script_; }

  private:
    void command(const std::string& line)
    {
        // Recorded before it runs: if the game throws or crashes on it, the command at fault is
        // already the last line of the script.
        script_.push_back(line);
        world_.run(line);
    }
    // A command that the game may refuse, such as selecting an item that isn't held.
    void attempt(const std::string& line)
    {
        try {
            command(line);
        } catch (const replay::ScriptError&) {
            // Removes the line that command() has just added, so the script keeps what the game
            // accepted. Other exceptions pass through and leave the line in place.
            script_.pop_back();
        }
    }

    // Both ends are included, so a list index needs size - 1 as its upper end.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Half the touches aim at something that takes them, so that the run gets somewhere.
    engine::Point target()
    {
        std::vector<engine::Rect> buttons;
        // Buttons are looked for in about 60 of 100 calls. In the rest, or when none is found, the
        // list stays empty and the point is fully random.
        if (chance(0.6))
            collectButtons(world_.engine().stage(), buttons);
        if (!buttons.empty()) {
            const auto r = buttons[static_cast<std::size_t>(pick(0, static_cast<int>(buttons.size()) - 1))];
            // Stays a tenth of the size away from the edges: x 100 and width 50 give 105 to 145.
            // Rounding to whole numbers keeps the text form exact. Braces evaluate left to right,
            // so x draws from the generator before y, which keeps a seed repeatable.
            return {std::round(r.x + r.w * pick(10, 90) / 100.0),
                    std::round(r.y + r.h * pick(10, 90) / 100.0)};
        }
        // A 480 by 320 area, half of the world's 960 by 640 each way, with ten more on each side
        // so that touches also land just outside.
        return {static_cast<double>(pick(-10, 490)), static_cast<double>(pick(-10, 330))};
    }
    static std::string at(engine::Point p)
    {
        std::ostringstream s;
        s << p.x << ' ' << p.y;
        return s.str();
    }

    void randomInput()
    {
        auto& engine = world_.engine();
        // An open alert is answered half the time; otherwise the usual mix goes on, which tries
        // input against the alert too.
        if (engine.alerts().current() && chance(0.5)) {
            const int buttons = static_cast<int>(engine.alerts().current()->buttons.size());
            command("answer " + std::to_string(pick(0, buttons)));
            ++tally.alerts;
            return;
        }
        // Shares out of 100: 40 taps, 20 drags, 15 waits, 5 back keys, 8 item selections and 12
        // for fingers held across other input.
        const int kind = pick(0, 99);
        if (kind < 40) {
            command("tap " + at(target()));
            ++tally.taps;
        } else if (kind < 60) {
            drag();
        } else if (kind < 75) {
            // About one wait in seven is long, 1000 to 4000, so that slow changes can finish; the
            // others, up to 600, let input land in the middle of them.
            command("wait " + std::to_string(pick(0, 6) == 0 ? pick(1000, 4000) : pick(0, 600)));
            ++tally.waits;
        } else if (kind < 80) {
            command("back");
            ++tally.backs;
        } else if (kind < 88) {
            const auto live = world_.game().context().liveRecord();
            std::vector<int> held;
            if (live)
                for (int i = 0; i < game::itemCount; ++i)
                    if (live->item[static_cast<std::size_t>(i)] != 0)
                        held.push_back(i + 1);
            if (!held.empty()) {
                ++tally.selects;
                attempt("select " +
                        std::to_string(
                            held[static_cast<std::size_t>(pick(0, static_cast<int>(held.size()) - 1))]));
            }
        } else {
            // A finger left down, or lifted, across other input.
            const int id = pick(1, 3);
            if (down_.count(id)) {
                const bool cancel = chance(0.3);
                command((cancel ? "cancel " + std::to_string(id)
                                : "up " + std::to_string(id) + " " + at(target())));
                tally.cancels += cancel;
                down_.erase(id);
            } else {
                command("down " + std::to_string(id) + " " + at(target()));
                down_.insert(id);
                tally.severalFingers += down_.size() > 1;
            }
        }
    }

    // One to three fingers down, moved in steps with frames between, then lifted or cancelled.
    void drag()
    {
        const int fingers = pick(1, 3);
        std::vector<std::pair<int, engine::Point>> f;
        for (int i = 0; i < fingers; ++i) {
            // These ids are lifted or cancelled before drag() returns, so they aren't entered in
            // down_.
            const int id = 4 + i;
            f.emplace_back(id, target());
            command("down " + std::to_string(id) + " " + at(f.back().second));
        }
        const int steps = pick(1, 8);
        for (int s = 0; s < steps; ++s) {
            for (auto& [id, p] : f) {
                // Steps add up and aren't clamped, so a finger can wander off the screen. Whole
                // steps from whole targets keep the coordinates whole.
                p = {p.x + pick(-40, 40), p.y + pick(-40, 40)};
                command("move " + std::to_string(id) + " " + at(p));
            }
            command("wait " + std::to_string(pick(0, 100)));
        }
        // Decided once for the whole drag: its fingers are all cancelled or all lifted, and the
        // tally counts one cancel even for three fingers.
        const bool cancel = chance(0.15);
        ++tally.drags;
        tally.severalFingers += fingers > 1;
        tally.cancels += cancel;
        for (const auto& [id, p] : f)
            command(cancel ? "cancel " + std::to_string(id) : "up " + std::to_string(id) + " " + at(p));
    }

    void check()
    {
        auto& ctx = world_.game().context();
        // The record on disk always decodes whole.
        if (const auto text = storage_.readDocument(game::recordFile)) {
            // With exceptions off, broken text gives a discarded value, which isn't an object, so
            // the next test catches both bad syntax and a wrong top-level type.
            const auto j = json::parse(*text, nullptr, false);
            if (!j.is_object())
                throw Failure("Game_Data doesn't decode as an object");
            std::vector<std::string> fellBack;
            // Called only for the list it fills; the decoded record is dropped.
            game::recordFromJson(j, &fellBack);
            if (!fellBack.empty())
                throw Failure("Game_Data holds a bad value for " + fellBack.front());
        }
        const std::size_t nodes = countNodes(ctx.engine.stage());
        const std::size_t top = ctx.engine.stage().size();
        // The first check of the run sets the baseline. From 12 objects, for example, 52 still
        // pass and 53 fail.
        if (!baseTop_)
            baseTop_ = top;
        // Views replace one another, and the objects of the whole game stay the same.
        if (top > *baseTop_ + 40)
            throw Failure("the stage grew from " + std::to_string(*baseTop_) + " to " + std::to_string(top) +
                          " objects at its top");
        if (nodes > 20000)
            throw Failure("the stage holds " + std::to_string(nodes) + " objects");
    }

    // Lifts every finger and waits with no input: then nothing may be left half done.
    void quietCheck()
    {
        // Lifts the fingers that randomInput() left down, then forgets them so that their ids can
        // be pressed again.
        for (int id : down_)
            command("up " + std::to_string(id) + " 0 0");
        down_.clear();
        command("wait 5000");
        check();
        auto& ctx = world_.game().context();
        const json state = replay::state(ctx, system_.opened);
        const std::string scene = state.at("scene");
        viewsReached.insert(scene);
        // The blocker may be up for an open alert or a cut-scene. In any other view it should have
        // gone by the end of the wait.
        if (state.at("blocked").get<bool>() && state.at("alert").is_null() && !holdsBlocker(scene))
            throw Failure("the input blocker is left in front in " + scene);
        for (const auto& [channel, owners] : loopOwners)
            if (ctx.engine.audio().isPlaying(channel) &&
                std::find(owners.begin(), owners.end(), scene) == owners.end())
                throw Failure("channel " + std::to_string(channel) + " (" +
                              ctx.engine.audio().playing(channel) + ") plays in " + scene);
        // The same view, come back to, is no bigger than before beyond what the run revealed.
        const std::size_t nodes = countNodes(ctx.engine.stage());
        // try_emplace keeps the count from the first quiet check in this scene, so slow growth is
        // measured against that and not the last visit. A first count of 300 allows up to 700.
        auto [it, fresh] = sceneNodes_.try_emplace(scene, nodes);
        if (!fresh && nodes > it->second * 2 + 100)
            throw Failure(scene + " grew from " + std::to_string(it->second) + " to " +
                          std::to_string(nodes) + " objects");
    }

    std::mt19937_64 rng_;
    // Declared before world_, whose constructor is given it; members are built in the order of
    // declaration.
    replay::ReplaySystem system_;
    replay::World world_;
    platform::FileStorage& storage_;
    std::vector<std::string> script_;
    std::set<int> down_;
    std::optional<std::size_t> baseTop_;
    // Belongs to one run, so counts from another save point don't set the limits.
    std::map<std::string, std::size_t> sceneNodes_;
};

int usage(const std::string& why)
{
    std::cerr << "vesk-soak: " << why << "\n"
              << "usage: vesk-soak --saves DIR [--seed N] [--inputs N | --seconds S] [--per-run N]"
                 " [--failures DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    const std::string wrong = soak::readOptions(
        argc, argv,
        {
            {"--seed", [&](const std::string& v) { o.seed = std::stoull(v); }},
            {"--inputs", [&](const std::string& v) { o.inputs = std::stol(v); }},
            {"--seconds", [&](const std::string& v) { o.seconds = std::stod(v); }},
            {"--per-run", [&](const std::string& v) { o.perRun = std::max(1L, std::stol(v)); }},
            {"--saves", [&](const std::string& v) { o.saves = v; }},
            {"--failures", [&](const std::string& v) { o.failures = v; }},
        });
    if (!wrong.empty())
        return usage(wrong);
    if (o.saves.empty())
        return usage("--saves is needed");

    std::vector<SavePoint> points;
    try {
        points = readSavePoints(o.saves);
    } catch (const std::exception& e) {
        std::cerr << "vesk-soak: " << e.what() << '\n';
        return 2;
    }
    std::error_code ec;
    // If the link can't be read, the resources are looked for from argv[0] instead.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    const fs::path resources = platform::findResources(ec ? fs::path(argv[0]) : executable);

    // The symbol is weak, so its address is null in a build without the sanitizers and has to be
    // tested before the call.
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(writeLiveScript);
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(sig, onFatalSignal);
    // The steady clock doesn't jump when the system time is changed.
    const auto began = std::chrono::steady_clock::now();
    auto timeLeft = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() < o.seconds;
    };
    long done = 0;
    // The time is looked at only between runs, so the last run finishes past the limit. Without
    // --seconds, play() raises done through its reference until it reaches the inputs asked for.
    for (std::uint64_t run = 0; o.seconds > 0 ? timeLeft() : done < o.inputs; ++run) {
        // Goes round the save points in turn: with three of them, run 4 uses the second.
        const SavePoint& point = points[run % points.size()];
        // Neighbouring runs get neighbouring seeds, and different --seed values start far apart:
        // seed 1, run 2 gives 1000005.
        const std::uint64_t seed = o.seed * 1000003 + run;
        // Order matters: storage uses the folder and r uses storage and audio, so they are
        // destroyed in reverse, r first.
        replay::TemporaryFolder folder;
        platform::FileStorage storage(resources, folder.path());
        platform::SilentAudio audio(storage);
        // Lives outside the try block so that the handler can still read the script of a run that
        // threw.
        std::optional<Run> r;
        liveFile = (o.failures / ("soak-" + std::to_string(seed) + ".replay")).string();
        try {
            r.emplace(point, seed, storage, audio);
            liveScript = &r->script();
            // Trims the last run to the total: 5000 inputs at 1500 a run give 1500, 1500, 1500 and
            // 500.
            r->play(o.seconds > 0 ? o.perRun : std::min(o.perRun, o.inputs - done), done);
            // Must be cleared before r is destroyed at the end of this pass, or a later crash
            // would read a dead script.
            liveScript = nullptr;
        } catch (const std::exception& e) {
            liveScript = nullptr;
            const fs::path file = o.failures / ("soak-" + std::to_string(seed) + ".replay");
            std::ofstream out(file);
            // r is empty if building the run threw, and the script is then an empty list.
            const auto& script = r ? r->script() : std::vector<std::string>{};
            out << "# vesk-soak --seed " << o.seed << ": run " << run << " from " << point.name << " (seed "
                << seed << ")\n# " << e.what() << '\n';
            for (const auto& line : script)
                out << line << '\n';
            std::cerr << "vesk-soak: seed " << o.seed << ", run " << run << " from " << point.name << ": "
                      << e.what() << "\nthe run is in " << file.string() << "; its last inputs:\n";
            // Shows at most the last 20 commands on the console; the file has the whole script.
            const auto from = script.size() > 20 ? script.end() - 20 : script.begin();
            for (auto it = from; it != script.end(); ++it)
                std::cerr << "  " << *it << '\n';
            // The first failure ends the program with 1, apart from the 2 used for bad options or
            // unreadable save points.
            return 1;
        }
    }
    std::cout << "vesk-soak: " << done << " inputs from seed " << o.seed << ", no fault, in "
              << viewsReached.size() << " views: " << tally.taps << " taps, " << tally.drags << " drags, "
              << tally.severalFingers << " times with several fingers down, " << tally.cancels << " cancels, "
              << tally.waits << " waits, " << tally.backs << " back keys, " << tally.alerts
              << " alerts answered, " << tally.selects << " items selected\n";
    return 0;
}
