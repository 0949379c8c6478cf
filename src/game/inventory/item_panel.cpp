#include "item_panel.hpp"

#include "game/context.hpp"

namespace vesk::game {

using namespace engine;

std::shared_ptr<Group> ItemPanelHandler::build(std::shared_ptr<Record> live)
{
    record_ = std::move(live);
    open_ = false;
    selected_ = 0;
    group_ = std::make_shared<Group>();
    group_->setPosition(0, settings::H - 48);

    // Right of the menu button, its bottom edge 50 points below the panel's top.
    itemButton =
        std::make_shared<Button>("img/panelButton_001_4848.png", "img/panelButton_001_over_4848.png", 55, 55);
    itemButton->setId("itemButton");
    itemButton->setAnchor(0, 1);
    itemButton->setPosition(55, 50);
    itemButton->onEvent([this](const ButtonEvent& e) {
        if (e.phase != Phase::Ended || !record_)
            return;
        auto& ctx = context_;
        const auto fadeBand = [&ctx](double ms) {
            for (const ObjectPtr& band : {ObjectPtr(ctx.gameTextZone), ObjectPtr(ctx.gameTextBack)})
                if (band)
                    ctx.engine.tweens().to(band, {{{Property::Alpha, 0}}, ms});
        };
        if (!open_) {
            fadeBand(300);
            view(record_->item);
            if (ctx.isSE)
                ctx.engine.audio().play(ctx.sounds.item_sound, {panelOpenChannel});
        } else {
            hide();
            fadeBand(100);
            if (ctx.isSE)
                ctx.engine.audio().play(ctx.sounds.item_sound, {panelCloseChannel});
        }
    });
    group_->insert(itemButton);
    return group_;
}

void ItemPanelHandler::view(const std::array<int, itemCount>& /*items*/)
{
    if (!group_)
        return;
    open_ = true;
    selected_ = 0;
    write();
}

void ItemPanelHandler::hide()
{
    if (!group_)
        return;
    open_ = false;
    selected_ = 0;
    write();
}

void ItemPanelHandler::remove()
{
    if (group_)
        group_->removeSelf();
    group_.reset();
    itemButton.reset();
    record_.reset();
    open_ = false;
    selected_ = 0;
}

void ItemPanelHandler::setEnabled(bool enabled)
{
    if (group_)
        group_->setY(enabled ? settings::H - 48 : -settings::H);
}

void ItemPanelHandler::write()
{
    if (record_)
        context_.birdBox.setFile(recordFile, toJson(*record_));
}

} // namespace vesk::game
