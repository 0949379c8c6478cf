#include "popup.hpp"

#include "game/context.hpp"

#include <array>

namespace vesk::game {

namespace {

// The popup's own names; the viewer names some items differently.
constexpr std::array<const char*, itemCount> gotItemNames{
    "拨火棍",     "木箱",       "小钥匙",        "扳手",     "麻袋",   "麻绳",     "铲子",
    "零件",       "針和麻钮",   "湿布",          "布",       "针",     "石头碎片", "石头碎片",
    "石头碎片",   "石头碎片",   "油壶",          "螺丝起子", "Key",    "笔记碎片", "笔记碎片",
    "笔记集",     "小零件",     "榔头",          "板和钉",   "书",     "梯子",     "蜡烛",
    "蜡烛",       "空瓶",       "暗号盘",        "生锈钥匙", "照片",   "纸",       "手提油灯",
    "手提油灯",   "十字螺丝刀", "起子的握柄",    "胶卷",     "望远镜", "方向盘",   "装有水的瓶子",
    "一字螺丝刀", "完整螺丝刀", "装满沙子的麻袋"};

} // namespace

std::shared_ptr<engine::Group> standAloneItem(Context& ctx, const std::string& image, double w, double h,
                                              int item)
{
    auto& stage = ctx.engine.stage();
    auto group = stage.add<engine::Group>();

    auto veil = group->add<engine::RectShape>(ctx.W, ctx.H, engine::Color{0.2745, 0.2745, 0.2745, 1});
    veil->setAnchor(0, 0);
    veil->setAlpha(0.6);
    veil->onTouch([](const engine::TouchEvent&) { return true; });
    veil->onTap([](const engine::TapEvent&) { return true; });

    auto picture = group->add<engine::Image>(image, w, h);
    picture->setPosition(ctx.W / 2, ctx.H / 2 - 30);

    const std::string name =
        item >= 1 && item <= itemCount ? gotItemNames[static_cast<std::size_t>(item - 1)] : "";
    auto text = group->add<engine::Text>(
        name, engine::TextStyle{18, {0.8, 0.8, 0.8, 1}, engine::TextAlign::Center, ctx.W});
    text->setAnchor(0, 0);
    text->setPosition(0, 220);

    // The tap that granted the item must not close the popup.
    std::weak_ptr<engine::Group> weakGroup = group;
    std::weak_ptr<engine::Image> weakPicture = picture;
    ctx.engine.timers().after(ctx.lifetime.guard(), 10, [&ctx, weakGroup, weakPicture, text] {
        auto pictureNow = weakPicture.lock();
        if (!pictureNow)
            return;
        pictureNow->onTap([&ctx, weakGroup, text](const engine::TapEvent& e) {
            if (e.numTaps != 1)
                return true;
            ctx.engine.audio().stop(30);
            text->setText("");
            if (auto g = weakGroup.lock())
                g->removeSelf();
            return true;
        });
    });
    return group;
}

} // namespace vesk::game
