#pragma once

#include "engine/services.hpp"

#include <sys/types.h>
#include <vector>

namespace vesk::platform {

// What the game asks of a Linux desktop.
class DesktopSystem : public engine::System
{
  public:
    explicit DesktopSystem(const engine::Console& console) : console_(console) {}
    ~DesktopSystem() override;
    std::string platformName() const override { return "linux"; }
    // Hands the address to the desktop's opener, as one argument and never through a shell.
    void openAddress(const std::string& url) override;
    void setIdleTimer(bool enabled) override;
    // A desktop window has no status bar.
    void setStatusBarHidden(bool) override {}

  private:
    void reap(bool wait);
    const engine::Console& console_;
    std::vector<pid_t> children_;
};

} // namespace vesk::platform
