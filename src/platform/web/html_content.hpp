#pragma once

#include "engine/canvas.hpp"
#include "engine/services.hpp"
#include "engine/webviews.hpp"
#include "loader.hpp"

#include <memory>

namespace vesk::platform {

struct WebShared;

// Web pages laid out with litehtml and drawn through the engine's canvas: no window needed.
class HtmlContentFactory : public engine::WebContentFactory
{
  public:
    // The measurer may be null: text is then measured by a rough rule.
    HtmlContentFactory(engine::Storage& storage, engine::TextMeasurer* measurer, WebLimits limits = {});
    ~HtmlContentFactory() override;
    std::unique_ptr<engine::WebContent> make() override;

  private:
    std::shared_ptr<WebShared> shared_;
};

} // namespace vesk::platform
