#pragma once

#include "display.hpp"
#include "lifetime.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vesk::engine {

class Tweens;

// A screen of the game. The manager makes it anew on every entry and discards it when the
// next one has been entered; its Lifetime ends then, and with it its timers and callbacks.
class Scene
{
  public:
    virtual ~Scene() = default;
    virtual void create(const std::any& /*params*/) {}
    virtual void enter() {}
    virtual void exit() {}
    virtual void destroy() {}

    const std::string& name() const { return name_; }
    Group& view() { return *view_; }
    const std::shared_ptr<Group>& viewPtr() const { return view_; }
    Guard guard() const { return lifetime_.guard(); }

  private:
    friend class SceneManager;
    std::string name_;
    std::shared_ptr<Group> view_ = std::make_shared<Group>();
    Lifetime lifetime_;
};

enum class SceneEffect
{
    None,
    CrossFade,
    Fade
};

struct SceneChange
{
    SceneEffect effect = SceneEffect::None;
    double time = 0;
    std::any params;
};

class SceneManager
{
  public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Group& layer, Tweens& tweens) : layer_(layer), tweens_(tweens) {}

    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    // Exits the current scene, creates the target and shows it. Safe from inside a handler of
    // the scene that is left: the old scene is only released at the next frame.
    bool go(const std::string& name, SceneChange change = {});
    const std::string& current() const { return currentName_; }
    // The scene left by the last change; empty before the second change.
    const std::string& previous() const { return previousName_; }
    Scene* currentScene() const { return current_.get(); }
    bool changing() const { return changing_; }

    // Releases scenes left earlier; called once a frame.
    void collect();

  private:
    Group& layer_;
    Tweens& tweens_;
    std::map<std::string, Factory> factories_;
    std::unique_ptr<Scene> current_;
    std::vector<std::unique_ptr<Scene>> leaving_;
    std::string currentName_;
    std::string previousName_;
    bool changing_ = false;
    // A change asked for while another is under way (from a create handler) runs after it.
    std::vector<std::pair<std::string, SceneChange>> queued_;
};

} // namespace vesk::engine
