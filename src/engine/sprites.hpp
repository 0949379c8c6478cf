#pragma once

#include "display.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::engine {

// A picture cut into frames, counted in the points of the plain picture.
struct ImageSheet
{
    std::string path;
    Point size;               // the whole sheet
    std::vector<Rect> frames; // frame 1 is frames[0]
};

struct SpriteSequence
{
    enum class Direction { Forward, Bounce };
    std::string name;
    std::vector<int> frames; // frame numbers, from 1
    double time = 0;         // one pass over the frames
    int loopCount = 0;       // 0 repeats without end
    Direction direction = Direction::Forward;
};

// An animation over the frames of a sheet, on the game clock.
class Sprite : public DisplayObject
{
public:
    Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences);
    void setSequence(const std::string& name);
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    int frame() const; // the frame number shown
    void onEnded(std::function<void()> fn) { ended_ = std::move(fn); }

    void advance(double nowMs) override;
    const std::string* picturePath() const override { return &sheet_->path; }

protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

private:
    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    std::size_t step_ = 0;
    bool playing_ = false;
    bool startPending_ = false;
    double startedAt_ = 0;
    std::function<void()> ended_;
};

} // namespace vesk::engine
