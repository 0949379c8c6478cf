#include "bands.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vesk::platform {

namespace {

thread_local bool insideBand = false;

// Helper threads that wait for bands to draw. One set serves the whole process; its threads
// are asked to end and joined as the process exits.
class Helpers
{
  public:
    Helpers()
    {
        // The calling thread draws a band too; a few are enough for a screen's rows.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned helpers = std::min(3u, cores - 1);
        for (unsigned i = 0; i < helpers; ++i)
            threads_.emplace_back([this] { serve(); });
    }
    ~Helpers()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_)
            t.join();
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    int count() const { return static_cast<int>(threads_.size()); }

    void run(int first, int end, int bands, const std::function<void(int, int)>& draw)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        job_ = {&draw, first, end, bands, 0, bands};
        ++generation_;
        wake_.notify_all();
        drawBands(lock);
        finished_.wait(lock, [this] { return job_.left == 0; });
        job_.draw = nullptr;
    }

  private:
    struct Job
    {
        const std::function<void(int, int)>* draw = nullptr;
        int first = 0, end = 0, bands = 0, next = 0, left = 0;
    };

    // Takes bands of the current job and draws them until none is left to take.
    void drawBands(std::unique_lock<std::mutex>& lock)
    {
        while (job_.draw && job_.next < job_.bands) {
            const int k = job_.next++;
            const int rows = job_.end - job_.first;
            const int from = job_.first + rows * k / job_.bands,
                      to = job_.first + rows * (k + 1) / job_.bands;
            const auto* draw = job_.draw;
            lock.unlock();
            insideBand = true;
            (*draw)(from, to);
            insideBand = false;
            lock.lock();
            if (--job_.left == 0)
                finished_.notify_all();
        }
    }

    void serve()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        unsigned long seen = generation_;
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
            drawBands(lock);
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    Job job_;
    unsigned long generation_ = 0;
    bool stopping_ = false;
};

Helpers& helpers()
{
    static Helpers shared;
    return shared;
}

} // namespace

void inBands(int first, int end, int least, const std::function<void(int, int)>& draw)
{
    const int rows = end - first;
    if (rows <= 0)
        return;
    Helpers& h = helpers();
    // A band that asks for bands of its own draws them itself: the helpers are busy with it.
    const int bands = insideBand ? 1 : std::min(h.count() + 1, rows / std::max(1, least));
    if (bands < 2) {
        draw(first, end);
        return;
    }
    // One job at a time: the helpers share a single one.
    static std::mutex oneJob;
    std::lock_guard<std::mutex> only(oneJob);
    h.run(first, end, bands, draw);
}

} // namespace vesk::platform
