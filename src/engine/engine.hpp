#pragma once

#include "alerts.hpp"
#include "audio.hpp"
#include "button.hpp"
#include "display.hpp"
#include "scenes.hpp"
#include "services.hpp"
#include "stage.hpp"
#include "timers.hpp"
#include "tweens.hpp"
#include "webviews.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace vesk::engine {

struct KeyEvent
{
    enum class Phase
    {
        Down,
        Up
    } phase = Phase::Down;
    std::string key; // "back", "volumeUp", ...
};

// What the engine is given by the device.
struct Devices
{
    AudioOutput& audio;
    Storage& storage;
    System& system;
    TextMeasurer* measurer = nullptr;
    WebContentFactory* web = nullptr;
    std::function<void(const std::string&)> console;
};

// The engine of one game: its clock and everything that runs on it.
class Engine
{
  public:
    static constexpr double framesPerSecond = 30;
    static constexpr double frameMs = 1000.0 / framesPerSecond;
    static constexpr Point contentSize{480, 320};

    explicit Engine(Devices devices);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    double now() const { return clock_; }
    // Advances the game clock by one frame and runs what is due.
    void frame(double ms = frameMs);
    void touch(const TouchInput& input);
    // Returns whether a listener consumed the key.
    bool key(const KeyEvent& event);
    void addKeyListener(std::function<bool(const KeyEvent&)> listener, Guard owner = {});
    // Whether anything visible changed since the last draw.
    bool needsDraw() const;
    void draw(Canvas& canvas);
    // Only the stage, with nothing marked drawn: what its pictures are, ahead of the frame.
    void drawStage(Canvas& canvas) const;

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() { return stage_; }
    Group& sceneLayer() { return *sceneLayer_; }
    const std::shared_ptr<Group>& sceneLayerPtr() { return sceneLayer_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Audio& audio() { return audio_; }
    SceneManager& scenes() { return scenes_; }
    Alerts& alerts() { return alerts_; }
    WebViews& webViews() { return webViews_; }
    Console& console() { return console_; }
    Storage& storage() { return storage_; }
    System& system() { return system_; }
    TextMeasurer* measurer() const { return measurer_; }

  private:
    double clock_ = 0;
    std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
    std::shared_ptr<Group> sceneLayer_ = std::make_shared<Group>();
    Timers timers_{clock_};
    Tweens tweens_{clock_};
    Audio audio_;
    SceneManager scenes_;
    Alerts alerts_;
    WebViews webViews_;
    Console console_;
    Storage& storage_;
    System& system_;
    TextMeasurer* measurer_;
    struct KeyListener
    {
        std::function<bool(const KeyEvent&)> fn;
        Guard owner;
    };
    std::vector<KeyListener> keyListeners_;
    bool alertShown_ = false;
};

} // namespace vesk::engine
