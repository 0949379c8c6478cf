/*
 * Declares the retained scene: a base object with position, look and touch handlers, a group that
 * owns children, and the leaves that draw something. Groups hold their children by `shared_ptr`,
 * and children point back with a raw `parent_` that the group maintains. Setters report visible
 * changes through `changed`, which marks the stage for redrawing. Each frame's drawing enters
 * through `draw`, which settles visibility, alpha and transform before a leaf's `drawSelf` runs.
 */
#pragma once

#include "canvas.hpp"
#include "geometry.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::engine {

// Declared ahead because the events and the base class refer to these types by pointer before they
// are defined.
class Group;
class Stage;
class DisplayObject;

enum class Phase
{
    Began,
    Moved,
    Ended,
    Cancelled
};

struct TouchEvent
{
    Phase phase = Phase::Began;
    int id = 0;
    Point pos;
    Point start;
    // Not owning: a handler that wants to keep the object beyond the call needs an `ObjectPtr` of
    // its own.
    DisplayObject* target = nullptr;
};

struct TapEvent
{
    int numTaps = 1;
    Point pos;
    DisplayObject* target = nullptr;
};

// The animatable properties, for tweens.
enum class Property
{
    // `get` and `set` each switch over these values, so a new one needs a case in both.
    X,
    Y,
    Alpha,
    Rotation,
    XScale,
    YScale,
    Width,
    Height
};

// What a picture looks like on screen, for the replay's state and the contact sheets.
struct VisiblePicture
{
    // A copy, so the entry stays usable after the object has gone or changed its picture.
    std::string path;
    // Already multiplied by the alpha of the groups above.
    double alpha = 1;
    Rect rect; // screen-aligned bounds in content points
};

// Base of everything in the scene. Create objects through `make_shared` or `Group::add`, since
// `toFront` and `toBack` call `shared_from_this`, which throws for an object that no `shared_ptr`
// owns.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>
{
  public:
    using TouchHandler = std::function<bool(const TouchEvent&)>;
    using TapHandler = std::function<bool(const TapEvent&)>;

    DisplayObject() = default;
    // A copy would carry a `parent_` whose group doesn't list it.
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x() const { return x_; }
    double y() const { return y_; }
    double alpha() const { return alpha_; }
    double rotation() const { return rotation_; }
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    double anchorX() const { return anchorX_; }
    double anchorY() const { return anchorY_; }
    // Virtual because `Group` derives its size from its children and `Text` from its wording;
    // `localBounds` goes through these calls and so follows either.
    virtual double width() const { return width_; }
    virtual double height() const { return height_; }
    bool visible() const { return visible_; }

    // The setters return the object for chaining, and setting a value it already has causes no
    // redraw.
    DisplayObject& setX(double v) { return assign(x_, v); }
    DisplayObject& setY(double v) { return assign(y_, v); }
    DisplayObject& setPosition(double px, double py) { return setX(px).setY(py); }
    // Clamped to 0..1, so 1.3 is stored as 1. Products along the parent chain therefore stay in
    // that range too.
    DisplayObject& setAlpha(double v) { return assign(alpha_, v < 0 ? 0 : (v > 1 ? 1 : v)); }
    DisplayObject& setRotation(double v) { return assign(rotation_, v); }
    DisplayObject& setScale(double sx, double sy) { return assign(xScale_, sx).assign(yScale_, sy); }
    DisplayObject& setXScale(double v) { return assign(xScale_, v); }
    DisplayObject& setYScale(double v) { return assign(yScale_, v); }
    // Leaves x and y alone, so the picture shifts: 100 wide at x 50, it spans 0 to 100 with anchor
    // 0.5 and 50 to 150 with anchor 0.
    DisplayObject& setAnchor(double ax, double ay) { return assign(anchorX_, ax).assign(anchorY_, ay); }
    DisplayObject& setSize(double w, double h) { return assign(width_, w).assign(height_, h); }
    DisplayObject& setVisible(bool v);
    // Place by left, top, width and height, keeping the anchor where it is.
    DisplayObject& setFrame(Rect r);

    double get(Property p) const;
    void set(Property p, double v);

    const std::string& name() const { return name_; }
    // Names and ids aren't checked for duplicates; a group's lookup returns the first child that
    // matches.
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& id() const { return id_; }
    void setId(std::string i) { id_ = std::move(i); }

    // Takes touches even at alpha 0 (but never inside a group at alpha 0).
    void setHitTestable(bool v) { hitTestable_ = v; }
    bool hitTestable() const { return hitTestable_; }
    // When this object comes to the front of the stage, every touch in progress that another
    // object holds is cancelled (the input blocker).
    void setCancelsTouchesWhenRaised(bool v) { cancelsTouchesWhenRaised_ = v; }
    bool cancelsTouchesWhenRaised() const { return cancelsTouchesWhenRaised_; }

    void onTouch(TouchHandler h) { touchHandler_ = std::move(h); }
    void onTap(TapHandler h) { tapHandler_ = std::move(h); }
    // Virtual so that a class with touch handling of its own, such as `Button`, can answer true
    // without a `touchHandler_`.
    virtual bool takesTouches() const { return static_cast<bool>(touchHandler_); }
    bool takesTaps() const { return static_cast<bool>(tapHandler_); }
    // Returns the handler's own answer, and false when none is set.
    virtual bool handleTouch(const TouchEvent& e) { return touchHandler_ && touchHandler_(e); }
    bool handleTap(const TapEvent& e) { return tapHandler_ && tapHandler_(e); }

    Group* parent() const { return parent_; }
    Stage* stage();
    const Stage* stage() const;
    void removeSelf();
    void toFront();
    void toBack();

    Affine localTransform() const;
    Affine contentTransform() const;
    // The object's own box in local space.
    Rect localBounds() const { return {-anchorX_ * width(), -anchorY_ * height(), width(), height()}; }
    virtual bool containsContentPoint(Point p) const;
    // Screen-aligned bounds in content points.
    Rect contentBounds() const;
    // Alpha times the alpha of every ancestor, and false visibility anywhere up the chain gives 0.
    double effectiveAlpha() const;

    // Leaves normally override `drawSelf` instead, which receives the finished transform and alpha
    // and isn't called for hidden objects.
    virtual void draw(Canvas& canvas, const Affine& parentTransform, double parentAlpha) const;
    // Does nothing here. `Group` passes the time on to its children without looking at visibility,
    // so hidden objects advance as well.
    virtual void advance(double /*nowMs*/) {}
    virtual void collectPictures(std::vector<VisiblePicture>& out, const Affine& parentTransform,
                                 double parentAlpha) const;
    // The image that this object currently shows, if any.
    virtual const std::string* picturePath() const { return nullptr; }

  protected:
    virtual void drawSelf(Canvas&, const Affine&, double) const {}
    void changed();
    // Shared by the numeric setters: stores and reports a change only when the value differs.
    DisplayObject& assign(double& field, double v)
    {
        if (field != v) {
            field = v;
            changed();
        }
        return *this;
    }

  private:
    // `Group` writes `parent_` together with its child list; no public setter could break that
    // pairing.
    friend class Group;
    // Null while detached. Raw on purpose of ownership: a shared pointer back to the group would
    // form a cycle that never frees.
    Group* parent_ = nullptr;
    double x_ = 0, y_ = 0, alpha_ = 1, rotation_ = 0, xScale_ = 1, yScale_ = 1;
    // Anchors are fractions of the size: 0 is left or top, 1 is right or bottom, and the default
    // is the centre.
    double anchorX_ = 0.5, anchorY_ = 0.5, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool hitTestable_ = false;
    bool cancelsTouchesWhenRaised_ = false;
    std::string name_;
    std::string id_;
    TouchHandler touchHandler_;
    TapHandler tapHandler_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject
{
  public:
    // With the anchor at the corner, the group's x and y are the origin of its children's
    // coordinates and don't depend on its measured size.
    Group() { setAnchor(0, 0); }
    // A child that outlives its group (held by a handler that is running) has no parent.
    ~Group() override;
    // Puts the object on top; an object already here moves to the top.
    void insert(const ObjectPtr& child);
    // `index` refers to the list as it is before the call, even when the child is already in it;
    // too large a value puts the child on top.
    void insertAt(std::size_t index, ObjectPtr child);
    void remove(const DisplayObject* child);
    void clear();
    std::size_t size() const { return children_.size(); }
    // Unchecked: `i` must be below `size()`. The reference is into the list, so inserting or
    // removing children can invalidate it.
    const ObjectPtr& child(std::size_t i) const { return children_[i]; }
    const std::vector<ObjectPtr>& children() const { return children_; }
    std::ptrdiff_t indexOf(const DisplayObject* child) const;
    ObjectPtr findByName(const std::string& n) const;
    ObjectPtr findById(const std::string& i) const;

    double width() const override;
    double height() const override;
    bool containsContentPoint(Point p) const override;
    void draw(Canvas& canvas, const Affine& parentTransform, double parentAlpha) const override;
    void advance(double nowMs) override;
    void collectPictures(std::vector<VisiblePicture>& out, const Affine& parentTransform,
                         double parentAlpha) const override;

    // Creates the object and puts it on top. The group shares ownership, so the returned pointer,
    // which keeps the concrete type, may be dropped.
    template <class T, class... Args> std::shared_ptr<T> add(Args&&... args)
    {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        insert(object);
        return object;
    }

  protected:
    // Called after a child has become the last in the list, with its parent already set. Does
    // nothing unless a subclass overrides it.
    virtual void childRaised(DisplayObject&) {}
    friend class DisplayObject;

  private:
    // In drawing order: index 0 is at the back, the last one in front.
    std::vector<ObjectPtr> children_;
};

class Image : public DisplayObject
{
  public:
    // The size is the caller's and isn't read from the picture.
    Image(std::string path, double w, double h) : path_(std::move(path)) { setSize(w, h); }
    const std::string& path() const { return path_; }
    void setPath(std::string p);
    // Makes the image show up in `collectPictures`, which skips objects that return null or an
    // empty path.
    const std::string* picturePath() const override { return &path_; }

  protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

  private:
    std::string path_;
};

class RectShape : public DisplayObject
{
  public:
    RectShape(double w, double h, Color c) : color_(c) { setSize(w, h); }
    void setColor(Color c);
    Color color() const { return color_; }

  protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

  private:
    Color color_;
};

class CircleShape : public DisplayObject
{
  public:
    // Stored as a box of twice the radius, so bounds and anchors work as for the other shapes.
    CircleShape(double radius, Color c) : color_(c) { setSize(radius * 2, radius * 2); }

  protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

  private:
    Color color_;
};

class Text : public DisplayObject
{
  public:
    Text(std::string text, TextStyle style);
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextStyle& style() const { return style_; }
    void setColor(Color c);
    double width() const override;
    double height() const override;
    // Free-form tag that the game sets on the message band.
    std::string type;

  protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

  private:
    Point measured() const;
    std::string text_;
    TextStyle style_;
    // Cache filled by the const `measured`, hence mutable. A negative x means not measured yet.
    mutable Point size_{-1, -1};
};

} // namespace vesk::engine
