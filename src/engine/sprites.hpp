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
    enum class Direction
    {
        Forward,
        Bounce
    };
    std::string name;
    std::vector<int> frames; // frame numbers, from 1
    double time = 0;         // one pass over the frames; every frame shows for time / frames
    int loopCount = 0;       // 0 repeats without end
    // A bounce goes forward and back: frames 1, 2, 3 play 1, 2, 3, 2, 1 for one loop.
    Direction direction = Direction::Forward;
};

// An animation over the frames of a sheet, on the game clock. It is as large as its first frame
// until it is given a size.
class Sprite : public DisplayObject
{
  public:
    // With no sequences, one endless sequence runs over every frame of the sheet.
    Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences);
    // Shows the first frame of the named sequence, paused; an unknown name changes nothing.
    void setSequence(const std::string& name);
    // Goes on from the frame shown; a sequence that has ended starts again. The first frame
    // counts from the next frame of the game clock.
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    const std::string& sequence() const { return sequences_[sequence_].name; }
    int frame() const; // the frame number shown
    // Called once a sequence with a loop count has played out; it stops on its last frame.
    void onEnded(std::function<void()> fn) { ended_ = std::move(fn); }

    void advance(double nowMs) override;
    const std::string* picturePath() const override { return &sheet_->path; }

  protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

  private:
    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    std::size_t stepCount() const; // 0: without end
    std::size_t frameIndexAt(std::size_t step) const;
    double stepMs() const;

    std::size_t sequence_ = 0;
    std::size_t step_ = 0;
    bool playing_ = false;
    bool finished_ = false;
    bool startPending_ = false;
    double elapsed_ = 0; // playing time into the sequence
    double lastNow_ = 0;
    std::function<void()> ended_;
};

} // namespace vesk::engine
