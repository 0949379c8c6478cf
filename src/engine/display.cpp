/*
 * Implements the tree of drawable objects: transforms, bounds, visibility and the moves of
 * children between groups. Drawing and picture collection go down the tree, multiplying transform
 * and alpha on the way, while `contentTransform` and `effectiveAlpha` get their results by
 * climbing the parent links. A change that shows also climbs, to mark the stage dirty, and has no
 * effect in a tree that isn't on a stage. Both directions depend on `insertAt`, `remove` and
 * `clear` keeping `children_` and `parent_` in step.
 */
#include "display.hpp"

#include "stage.hpp"

#include <algorithm>

namespace vesk::engine {

DisplayObject& DisplayObject::setVisible(bool v)
{
    if (visible_ != v) {
        visible_ = v;
        changed();
    }
    return *this;
}

DisplayObject& DisplayObject::setFrame(Rect r)
{
    // Position is where the anchor sits, not the left top corner: with anchors of 0.5, the frame
    // {10, 20, 100, 40} gives position (60, 40).
    setSize(r.w, r.h);
    return setPosition(r.x + anchorX_ * r.w, r.y + anchorY_ * r.h);
}

double DisplayObject::get(Property p) const
{
    switch (p) {
    case Property::X:
        return x_;
    case Property::Y:
        return y_;
    case Property::Alpha:
        return alpha_;
    case Property::Rotation:
        return rotation_;
    case Property::XScale:
        return xScale_;
    case Property::YScale:
        return yScale_;
    case Property::Width:
        return width();
    case Property::Height:
        return height();
    }
    return 0;
}

void DisplayObject::set(Property p, double v)
{
    switch (p) {
    case Property::X:
        setX(v);
        break;
    case Property::Y:
        setY(v);
        break;
    case Property::Alpha:
        setAlpha(v);
        break;
    case Property::Rotation:
        setRotation(v);
        break;
    case Property::XScale:
        setXScale(v);
        break;
    case Property::YScale:
        setYScale(v);
        break;
    case Property::Width:
        // Writes the stored field directly, because `setSize` would need the other dimension as
        // well.
        assign(width_, v);
        break;
    case Property::Height:
        assign(height_, v);
        break;
    }
}

// Climbs to the topmost ancestor and returns null when that isn't a `Stage`, as for an object not
// yet inserted or already removed.
Stage* DisplayObject::stage()
{
    DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<Stage*>(top);
}

const Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<const Stage*>(top);
}

void DisplayObject::changed()
{
    if (Stage* s = stage())
        s->markDirty();
}

void DisplayObject::removeSelf()
{
    if (parent_)
        parent_->remove(this);
}

void DisplayObject::toFront()
{
    if (!parent_)
        return;
    Group* p = parent_;
    // Needs an object owned by a `shared_ptr`. Inserting into the group it is already in takes it
    // out and puts it back last, which is on top.
    ObjectPtr self = shared_from_this();
    p->insert(self);
}

void DisplayObject::toBack()
{
    if (parent_)
        parent_->insertAt(0, shared_from_this());
}

Affine DisplayObject::localTransform() const
{
    // The right-hand factor acts first: scale, then rotation, then the move. Scale and rotation
    // thus turn about the anchor, which `localBounds` places at the local origin.
    return Affine::translate(x_, y_) * Affine::rotateDegrees(rotation_) * Affine::scale(xScale_, yScale_);
}

Affine DisplayObject::contentTransform() const
{
    Affine t = localTransform();
    // Each ancestor goes on the left, nearest first, so a local point passes through its own group
    // before the outer ones.
    for (const Group* p = parent_; p; p = p->parent_)
        t = p->localTransform() * t;
    return t;
}

bool DisplayObject::containsContentPoint(Point p) const
{
    // The point is taken into local space instead of the box into content space, so a rotated
    // object is hit on its real shape and not on its screen-aligned bounds.
    const Point local = contentTransform().inverse().apply(p);
    return localBounds().contains(local);
}

Rect DisplayObject::contentBounds() const
{
    const Affine t = contentTransform();
    const Rect b = localBounds();
    // Rotation can make a different corner the extreme one, so all four are transformed. A box of
    // 100 x 20 turned by 90 degrees gives bounds of 20 x 100.
    const Point corners[4] = {t.apply({b.x, b.y}), t.apply({b.x + b.w, b.y}), t.apply({b.x + b.w, b.y + b.h}),
                              t.apply({b.x, b.y + b.h})};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

double DisplayObject::effectiveAlpha() const
{
    // Alpha 0.5 inside a group at 0.5 gives 0.25. One hidden ancestor makes the product 0, and the
    // climb stops there.
    double a = visible_ ? alpha_ : 0;
    for (const Group* p = parent_; p && a > 0; p = p->parent_)
        a *= p->visible_ ? p->alpha_ : 0;
    return a;
}

void DisplayObject::draw(Canvas& canvas, const Affine& parentTransform, double parentAlpha) const
{
    const double a = parentAlpha * alpha_;
    if (!visible_ || a <= 0)
        return;
    drawSelf(canvas, parentTransform * localTransform(), a);
}

void DisplayObject::collectPictures(std::vector<VisiblePicture>& out, const Affine& parentTransform,
                                    double parentAlpha) const
{
    const double a = parentAlpha * alpha_;
    const std::string* path = picturePath();
    if (!visible_ || a <= 0 || !path || path->empty())
        return;
    (void)parentTransform;
    // `contentBounds` climbs the parents itself, so the transform handed down isn't needed for a
    // leaf.
    out.push_back({*path, a, contentBounds()});
}

// Group

void Group::insert(const ObjectPtr& child)
{
    insertAt(children_.size(), child);
}

// The child is taken by value so that it survives its removal from the old place, even when the
// caller's reference is that place.
void Group::insertAt(std::size_t index, ObjectPtr child)
{
    if (!child || child.get() == this)
        return;
    // An object has one parent at a time, so it leaves its old group first, even when that is this
    // one.
    if (Group* old = child->parent_) {
        const auto at = old->indexOf(child.get());
        // Removing the child shifts the later ones down by one. Moving A to index 3 in [A, B, C]
        // becomes index 2 of [B, C], giving [B, C, A]; without the step, other targets would land
        // one place too high.
        if (old == this && at >= 0 && static_cast<std::size_t>(at) < index)
            --index;
        old->remove(child.get());
    }
    // An index past the end means on top.
    index = std::min(index, children_.size());
    child->parent_ = this;
    // `child` is empty once moved into the vector, so the object is remembered by reference for
    // `childRaised`.
    DisplayObject& raised = *child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    changed();
    // Being last is what counts, so an insertion at 0 into an empty group reports a raise too.
    if (index + 1 == children_.size())
        childRaised(raised);
}

void Group::remove(const DisplayObject* child)
{
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [child](const ObjectPtr& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    changed();
    (*it)->parent_ = nullptr;
    // This may release the last reference and destroy the child, so its parent link is cleared
    // before it. A child that someone else holds lives on without a parent.
    children_.erase(it);
}

Group::~Group()
{
    // `parent_` is a raw pointer and would dangle in children that others still hold.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

void Group::clear()
{
    for (auto& c : children_)
        c->parent_ = nullptr;
    children_.clear();
    changed();
}

std::ptrdiff_t Group::indexOf(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// Looks at direct children only, from the bottom up, and returns the first match, or null when
// there is none.
ObjectPtr Group::findByName(const std::string& n) const
{
    for (const auto& c : children_)
        if (c->name() == n)
            return c;
    return nullptr;
}

ObjectPtr Group::findById(const std::string& i) const
{
    for (const auto& c : children_)
        if (c->id() == i)
            return c;
    return nullptr;
}

double Group::width() const
{
    double minX = 0, maxX = 0;
    // Keeps the starting 0 out of the range: one child spanning 50 to 80 gives a width of 30, not
    // 80. A group without children has width 0.
    bool first = true;
    for (const auto& c : children_) {
        const Rect b = c->localBounds();
        const double l = c->x() + b.x * c->xScale(), r = l + b.w * c->xScale();
        minX = first ? l : std::min(minX, l);
        maxX = first ? r : std::max(maxX, r);
        first = false;
    }
    return maxX - minX;
}

double Group::height() const
{
    double minY = 0, maxY = 0;
    bool first = true;
    for (const auto& c : children_) {
        const Rect b = c->localBounds();
        const double t = c->y() + b.y * c->yScale(), btm = t + b.h * c->yScale();
        minY = first ? t : std::min(minY, t);
        maxY = first ? btm : std::max(maxY, btm);
        first = false;
    }
    return maxY - minY;
}

bool Group::containsContentPoint(Point p) const
{
    // The point stays in content space, as each child applies its own inverse transform. Gaps
    // between children don't count as part of the group, and hidden children are passed over.
    return std::any_of(children_.begin(), children_.end(),
                       [p](const ObjectPtr& c) { return c->visible() && c->containsContentPoint(p); });
}

void Group::draw(Canvas& canvas, const Affine& parentTransform, double parentAlpha) const
{
    const double a = parentAlpha * alpha();
    if (!visible() || a <= 0)
        return;
    const Affine t = parentTransform * localTransform();
    // Children are drawn in list order, so later ones cover earlier ones.
    for (const auto& c : children_)
        c->draw(canvas, t, a);
}

void Group::advance(double nowMs)
{
    // A child may remove itself or others while it advances.
    const std::vector<ObjectPtr> snapshot = children_;
    // The copy keeps each child alive during the loop. The parent check skips those removed
    // meanwhile, and children added during the pass wait for the next one.
    for (const auto& c : snapshot)
        if (c->parent_ == this)
            c->advance(nowMs);
}

void Group::collectPictures(std::vector<VisiblePicture>& out, const Affine& parentTransform,
                            double parentAlpha) const
{
    const double a = parentAlpha * alpha();
    // One hidden or fully transparent group leaves out everything below it.
    if (!visible() || a <= 0)
        return;
    const Affine t = parentTransform * localTransform();
    for (const auto& c : children_)
        c->collectPictures(out, t, a);
}

// Leaves

void Image::setPath(std::string p)
{
    if (p != path_) {
        path_ = std::move(p);
        changed();
    }
}

void Image::drawSelf(Canvas& canvas, const Affine& t, double alpha) const
{
    canvas.drawImage(path_, t, localBounds(), alpha);
}

void RectShape::setColor(Color c)
{
    color_ = c;
    changed();
}

void RectShape::drawSelf(Canvas& canvas, const Affine& t, double alpha) const
{
    canvas.fillRect(t, localBounds(), color_, alpha);
}

void CircleShape::drawSelf(Canvas& canvas, const Affine& t, double alpha) const
{
    const Rect b = localBounds();
    // The centre comes from the box and so follows the anchor; the radius comes from the width
    // alone.
    canvas.fillCircle(t, {b.x + b.w / 2, b.y + b.h / 2}, b.w / 2, color_, alpha);
}

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {}

void Text::setText(std::string t)
{
    if (t != text_) {
        text_ = std::move(t);
        // A negative size marks the text as unmeasured, so `measured` asks again. Colour has no
        // part in the metrics, which is why `setColor` keeps the size.
        size_ = {-1, -1};
        changed();
    }
}

void Text::setColor(Color c)
{
    style_.color = c;
    changed();
}

Point Text::measured() const
{
    if (size_.x < 0) {
        if (const Stage* s = stage(); s && s->measurer()) {
            size_ = s->measurer()->measure(style_, text_);
        } else {
            // Rough until the text reaches a stage that can measure it.
            const double w = style_.wrapWidth > 0 ? style_.wrapWidth : style_.fontSize * 0.6 * text_.size();
            // Returned without being stored, so a real measurement replaces it later. Five
            // one-byte characters at size 16 without wrapping are taken as 48 x 20.
            return {w, style_.fontSize * 1.25};
        }
    }
    return size_;
}

double Text::width() const
{
    // Wrapped text is as wide as its wrap width however short its lines are, which gives alignment
    // a fixed box.
    return style_.wrapWidth > 0 ? style_.wrapWidth : measured().x;
}
double Text::height() const
{
    return measured().y;
}

void Text::drawSelf(Canvas& canvas, const Affine& t, double alpha) const
{
    if (!text_.empty())
        canvas.drawText(t, localBounds(), style_, text_, alpha);
}

} // namespace vesk::engine
