/*
 * Plays frame sequences cut from one sheet. advance() adds up playing time, turns it into a step,
 * and frameIndexAt() maps that step to a place in the sequence's frame list, which frame() and
 * drawSelf() read. The step is derived from the total elapsed time, so a late frame skips pictures
 * instead of slowing the animation. The constructor makes sure there is at least one sequence and
 * that none is empty, which the other methods rely on.
 */
#include "sprites.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::engine {

namespace {

// A sequence with no time of its own shows one frame per frame of a 30 fps clock.
constexpr double defaultStepMs = 1000.0 / 30;

} // namespace

Sprite::Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences))
{
    if (!sheet_)
        sheet_ = std::make_shared<const ImageSheet>();
    // An empty sequence would make frameIndexAt() divide by zero and leave frame() nothing to
    // read.
    std::erase_if(sequences_, [](const SpriteSequence& s) { return s.frames.empty(); });
    if (sequences_.empty()) {
        SpriteSequence all;
        for (std::size_t i = 0; i < sheet_->frames.size(); ++i)
            all.frames.push_back(static_cast<int>(i) + 1);
        if (all.frames.empty())
            all.frames.push_back(1);
        sequences_.push_back(std::move(all));
    }
    const int first = sequences_.front().frames.front();
    // Frame numbers come from the caller, so one outside the sheet leaves the size alone here and
    // draws nothing in drawSelf().
    if (first >= 1 && static_cast<std::size_t>(first) <= sheet_->frames.size()) {
        const Rect& r = sheet_->frames[static_cast<std::size_t>(first - 1)];
        setSize(r.w, r.h);
    }
}

void Sprite::setSequence(const std::string& name)
{
    const auto it = std::find_if(sequences_.begin(), sequences_.end(),
                                 [&](const SpriteSequence& s) { return s.name == name; });
    if (it == sequences_.end())
        return;
    const int before = frame();
    sequence_ = static_cast<std::size_t>(it - sequences_.begin());
    step_ = 0;
    elapsed_ = 0;
    playing_ = false;
    finished_ = false;
    if (frame() != before)
        changed();
}

void Sprite::play()
{
    if (finished_) {
        finished_ = false;
        elapsed_ = 0;
        if (step_ != 0) {
            step_ = 0;
            changed();
        }
    }
    if (playing_)
        return;
    playing_ = true;
    // lastNow_ is stale after a pause, so the next advance() only records the time; otherwise the
    // whole pause would count as playing time.
    startPending_ = true;
}

void Sprite::pause()
{
    playing_ = false;
}

std::size_t Sprite::stepCount() const
{
    const SpriteSequence& s = sequences_[sequence_];
    if (s.loopCount <= 0)
        return 0;
    const std::size_t n = s.frames.size(), loops = static_cast<std::size_t>(s.loopCount);
    // Each loop adds 2n - 2 steps and the final 1 is the closing first frame: two loops over 3
    // frames take 2 * 4 + 1 = 9 steps.
    if (s.direction == SpriteSequence::Direction::Bounce && n > 1)
        return loops * (2 * n - 2) + 1; // ends back on the first frame
    return loops * n;
}

std::size_t Sprite::frameIndexAt(std::size_t step) const
{
    const SpriteSequence& s = sequences_[sequence_];
    const std::size_t n = s.frames.size();
    if (s.direction == SpriteSequence::Direction::Forward || n == 1)
        return step % n;
    // With 3 frames the cycle is 4, so steps 0 to 4 give the indexes 0, 1, 2, 1, 0; the turning
    // frame is not shown twice.
    const std::size_t cycle = 2 * n - 2, p = step % cycle;
    return p < n ? p : cycle - p;
}

double Sprite::stepMs() const
{
    const SpriteSequence& s = sequences_[sequence_];
    return s.time > 0 ? s.time / static_cast<double>(s.frames.size()) : defaultStepMs;
}

int Sprite::frame() const
{
    return sequences_[sequence_].frames[frameIndexAt(step_)];
}

void Sprite::advance(double nowMs)
{
    if (!playing_)
        return;
    if (startPending_) {
        startPending_ = false;
        lastNow_ = nowMs;
        return;
    }
    elapsed_ += nowMs - lastNow_;
    lastNow_ = nowMs;
    // A hair of slack so that 3 frames of 33.3 ms reach a step of 100 ms.
    std::size_t step = static_cast<std::size_t>(std::floor(elapsed_ / stepMs() + 1e-6));
    const std::size_t total = stepCount();
    // Reaching the last step is not the end, for that frame is owed its full time: 5 steps of 100
    // ms reach the last at 400 ms and end at 500 ms.
    const bool ended =
        total > 0 && step >= total - 1 && elapsed_ + 1e-6 >= stepMs() * static_cast<double>(total);
    if (total > 0)
        step = std::min(step, total - 1);
    if (step != step_) {
        const int before = frame();
        step_ = step;
        if (frame() != before)
            changed();
    }
    if (ended) {
        // The state is settled before the notice runs, so a handler may call play() to start the
        // sequence again.
        playing_ = false;
        finished_ = true;
        if (ended_) {
            auto fn = ended_; // the notice may replace itself
            fn();
        }
    }
}

void Sprite::drawSelf(Canvas& canvas, const Affine& t, double alpha) const
{
    const int f = frame();
    if (f < 1 || static_cast<std::size_t>(f) > sheet_->frames.size())
        return;
    const ImageRegion region{sheet_->frames[static_cast<std::size_t>(f - 1)], sheet_->size};
    canvas.drawImage(sheet_->path, t, localBounds(), alpha, &region);
}

} // namespace vesk::engine
