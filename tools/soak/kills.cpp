// vesk-kills: starts the real game (vesk-replay) on a script that saves often, kills it with
// SIGKILL at random moments while it writes its saves, and checks after each kill that Game_Data
// decodes whole and is the record from before the write or the one after it. Some kills land
// during a start-up that must reset a damaged record, where the backup rule must hold too.
#include "engine/engine.hpp"
#include "game/data/record.hpp"
#include "options.hpp"
#include "platform/file_storage.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace vesk;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

struct Options
{
    std::uint64_t seed = 1;
    int kills = 30;
    int jobs = 1;
    fs::path replay;
    fs::path script;
    fs::path work;
};

void writeFile(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// The script's commands one by one, long waits cut into short ones so that a kill can be aimed
// at the step that writes.
std::vector<std::string> readSteps(const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> steps;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command;
        if (!(words >> command))
            continue;
        if (command == "save" || command == "size")
            throw std::runtime_error("the script must start from a first launch");
        double ms = 0;
        if (command == "wait" && words >> ms) {
            // The same frames as the whole wait, two at a time.
            long frames = static_cast<long>(std::ceil(ms / engine::Engine::frameMs - 1e-9));
            for (; frames > 0; frames -= 2)
                steps.push_back("wait " + std::to_string(static_cast<int>(std::min(frames, 2L) *
                                                                          engine::Engine::frameMs)));
        } else {
            steps.push_back(line);
        }
    }
    return steps;
}

// The game as a process of its own, driven a command at a time through its standard input.
class Game
{
  public:
    Game(const fs::path& replay, const fs::path& documents, const fs::path& console)
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ < 0)
            throw std::runtime_error("no fork");
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            const int err = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0)
                ::dup2(err, 2);
            for (int fd : {in[0], in[1], out[0], out[1]})
                ::close(fd);
            ::execl(replay.c_str(), replay.c_str(), "--documents", documents.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Game()
    {
        kill();
        ::close(in_);
        ::close(out_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void send(const std::string& text)
    {
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::write(in_, text.data() + sent, text.size() - sent);
            if (n <= 0)
                throw std::runtime_error("the game stopped reading its input");
            sent += static_cast<std::size_t>(n);
        }
    }
    // Runs the commands and waits until the game has done them all.
    void runAll(const std::vector<std::string>& commands)
    {
        std::string text;
        for (const auto& c : commands)
            text += c + '\n';
        send(text + "state\n");
        readLine();
    }
    std::string readLine()
    {
        for (;;) {
            if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            char chunk[65536];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0)
                throw std::runtime_error("the game ended early");
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    void kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Closes its input and waits for it to end by itself.
    int finish()
    {
        ::close(in_);
        in_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
};

struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// What the record on disk must be after a step: its content once the step was done, whether it
// was written more than once within the step, and how long the step took.
struct Step
{
    std::optional<std::string> record;
    int writes = 0;
    double seconds = 0;
};

// Counts the times Game_Data was swapped in, or written in place.
class SwapCounter
{
  public:
    explicit SwapCounter(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~SwapCounter() { ::close(fd_); }
    int take()
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                count += e->len && std::string(e->name) == game::recordFile;
                p += sizeof(inotify_event) + e->len;
            }
        return count;
    }

  private:
    int fd_;
};

std::vector<Step> reference(const Options& o, const std::vector<std::string>& steps)
{
    const fs::path documents = o.work / "reference";
    fs::remove_all(documents);
    fs::create_directories(documents);
    SwapCounter swaps(documents);
    Game g(o.replay, documents, o.work / "reference.console");
    std::vector<Step> out;
    for (const auto& s : steps) {
        const auto began = Clock::now();
        g.send(s + "\nstate\n");
        g.readLine();
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        out.push_back({platform::readWhole(documents / game::recordFile), swaps.take(), seconds});
    }
    if (g.finish() != 0)
        throw std::runtime_error("the script fails on its own; see " +
                                 (o.work / "reference.console").string());
    return out;
}

// Whole JSON that decodes to a record with every field in range.
void mustDecode(const std::string& text, const std::string& what)
{
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object())
        throw Failure(what + " doesn't decode: " + text.substr(0, 80));
    std::vector<std::string> fellBack;
    game::recordFromJson(j, &fellBack);
    if (!fellBack.empty())
        throw Failure(what + " holds a bad value for " + fellBack.front());
}

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A kill during the step that writes, and a launch afterwards that must go on from what's left.
void killDuringWrite(const Options& o, const std::vector<std::string>& steps, const std::vector<Step>& ref,
                     std::size_t k, double delay, const fs::path& documents)
{
    {
        Game g(o.replay, documents, documents.parent_path() / "console");
        // Before the first step nothing has started up yet: any command, `state` too, would.
        if (k > 0) {
            g.runAll(std::vector<std::string>(steps.begin(), steps.begin() + static_cast<long>(k)));
            if (platform::readWhole(documents / game::recordFile) != ref[k - 1].record)
                throw Failure("the run differs from the reference before step " + std::to_string(k + 1));
        }
        g.send(steps[k] + '\n');
        sleepFor(delay);
        g.kill();
    }
    const auto left = platform::readWhole(documents / game::recordFile);
    const auto& before = k ? ref[k - 1].record : std::nullopt;
    if (!left) {
        if (before)
            throw Failure("Game_Data is gone");
        return;
    }
    mustDecode(*left, "Game_Data");
    // Written more than once in the step, the record between is unknown, but it must be whole.
    if (left != before && left != ref[k].record && ref[k].writes < 2)
        throw Failure("Game_Data is neither the record before the write nor the one after");

    // Launched again, the game takes the record as it is: nothing reset, nothing kept aside.
    Game again(o.replay, documents, documents.parent_path() / "console-after");
    again.runAll({"wait 2500"});
    if (again.finish() != 0)
        throw Failure("the game fails to start again after the kill");
    if (platform::readWhole(documents / game::recordFile) != left)
        throw Failure("start-up after the kill changed Game_Data");
    if (fs::exists(documents / "Game_Data.bak"))
        throw Failure("start-up after the kill kept a backup of a whole record");
}

// A kill during the start-up that resets a damaged record: the damaged file is kept as
// Game_Data.bak before the reset, and a reset record is never without that backup.
void killDuringReset(const Options& o, double delay, const fs::path& documents)
{
    const std::string fresh = game::toJson(game::Record{}).dump();
    game::Record r;
    r.game_start = 1;
    r.key_drop = 1;
    const std::string whole = game::toJson(r).dump();
    const std::string damaged = whole.substr(0, whole.size() / 2);
    writeFile(documents / game::firstAccessFile, "{}");
    writeFile(documents / game::recordFile, damaged);
    const auto check = [&](const char* when) {
        const auto record = platform::readWhole(documents / game::recordFile);
        const auto backup = platform::readWhole(documents / "Game_Data.bak");
        if (record != damaged && record != fresh)
            throw Failure(std::string(when) + ": Game_Data is neither the damaged record nor a new one");
        if (backup && backup != damaged)
            throw Failure(std::string(when) + ": Game_Data.bak is not the damaged record");
        if (record == fresh && !backup)
            throw Failure(std::string(when) + ": the record was reset before it was kept");
    };
    {
        Game g(o.replay, documents, documents.parent_path() / "console");
        g.send("wait 100\n");
        sleepFor(delay);
        g.kill();
    }
    check("after the kill");
    Game again(o.replay, documents, documents.parent_path() / "console-after");
    again.runAll({"wait 100"});
    if (again.finish() != 0)
        throw Failure("the game fails to start again after the kill");
    check("launched again");
    if (platform::readWhole(documents / game::recordFile) != fresh)
        throw Failure("launched again, the damaged record is not reset");
}

int usage(const std::string& why)
{
    std::cerr << "vesk-kills: " << why << "\n"
              << "usage: vesk-kills --replay VESK_REPLAY --script SCRIPT --work DIR [--seed N] [--kills N]"
                 " [--jobs N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    const std::string wrong =
        soak::readOptions(argc, argv,
                          {
                              {"--seed", [&](const std::string& v) { o.seed = std::stoull(v); }},
                              {"--kills", [&](const std::string& v) { o.kills = std::stoi(v); }},
                              {"--jobs", [&](const std::string& v) { o.jobs = std::max(1, std::stoi(v)); }},
                              {"--replay", [&](const std::string& v) { o.replay = v; }},
                              {"--script", [&](const std::string& v) { o.script = v; }},
                              {"--work", [&](const std::string& v) { o.work = v; }},
                          });
    if (!wrong.empty())
        return usage(wrong);
    if (o.replay.empty() || o.script.empty() || o.work.empty())
        return usage("--replay, --script and --work are needed");
    std::signal(SIGPIPE, SIG_IGN);

    try {
        fs::create_directories(o.work);
        const auto steps = readSteps(o.script);
        const auto ref = reference(o, steps);
        std::vector<std::size_t> writing;
        for (std::size_t k = 0; k < ref.size(); ++k)
            if (ref[k].writes > 0)
                writing.push_back(k);
        if (writing.empty())
            throw std::runtime_error("the script never writes Game_Data");
        // A launch's own start-up, to aim the kills that land during a reset.
        double launch = 0;
        {
            const fs::path documents = o.work / "launch";
            fs::remove_all(documents);
            fs::create_directories(documents);
            const auto began = Clock::now();
            Game g(o.replay, documents, o.work / "launch.console");
            g.runAll({"wait 100"});
            launch = std::chrono::duration<double>(Clock::now() - began).count();
        }

        // Every kill is drawn from the seed first, so that a kill's moment doesn't depend on which
        // of the jobs plays it.
        struct Kill
        {
            bool reset = false;
            std::size_t step = 0;
            double delay = 0;
        };
        std::mt19937_64 rng(o.seed);
        std::vector<Kill> kills;
        for (int n = 0; n < o.kills; ++n) {
            Kill k;
            k.reset = std::bernoulli_distribution(0.1)(rng);
            k.step = writing[std::uniform_int_distribution<std::size_t>(0, writing.size() - 1)(rng)];
            k.delay = std::uniform_real_distribution<double>(0, (k.reset ? launch : ref[k.step].seconds) *
                                                                    1.2)(rng);
            kills.push_back(k);
        }
        std::atomic<std::size_t> next{0};
        std::mutex failed;
        std::string failure;
        const auto work = [&] {
            for (std::size_t n; (n = next++) < kills.size();) {
                const Kill& k = kills[n];
                const fs::path run = o.work / ("kill-" + std::to_string(n + 1));
                const fs::path documents = run / "documents";
                fs::remove_all(run);
                fs::create_directories(documents);
                try {
                    if (k.reset)
                        killDuringReset(o, k.delay, documents);
                    else
                        killDuringWrite(o, steps, ref, k.step, k.delay, documents);
                    fs::remove_all(run);
                } catch (const std::exception& e) {
                    std::lock_guard lock(failed);
                    if (failure.empty())
                        failure =
                            "seed " + std::to_string(o.seed) + ", kill " + std::to_string(n + 1) + " " +
                            (k.reset ? "during a reset"
                                     : "at step " + std::to_string(k.step + 1) + " (" + steps[k.step] + ")") +
                            ", " + std::to_string(k.delay) + " s in: " + e.what() + "\nwhat was left is in " +
                            run.string();
                    next = kills.size();
                }
            }
        };
        std::vector<std::thread> jobs;
        jobs.reserve(static_cast<std::size_t>(o.jobs));
        for (int j = 0; j < o.jobs; ++j)
            jobs.emplace_back(work);
        for (auto& j : jobs)
            j.join();
        if (!failure.empty()) {
            std::cerr << "vesk-kills: " << failure << '\n';
            return 1;
        }
        const auto resets = std::count_if(kills.begin(), kills.end(), [](const Kill& k) { return k.reset; });
        const auto twice =
            std::count_if(writing.begin(), writing.end(), [&](std::size_t k) { return ref[k].writes > 1; });
        std::cout << "vesk-kills: " << o.kills << " kills from seed " << o.seed << " (" << resets
                  << " during a reset, the rest among " << writing.size() << " steps that write, " << twice
                  << " of them more than once), every record whole\n";
    } catch (const std::exception& e) {
        std::cerr << "vesk-kills: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
