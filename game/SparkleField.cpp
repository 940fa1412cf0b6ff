/*
 * Loads a bundled animation document and gives each readable layer its own painted child item,
 * then places those items as the frame, the item's size or its window changes. load() drops the
 * old items and reads the layers back to front. For each layer it builds position, rotation and
 * opacity tracks and one path with one fill. place() fits the canvas into the item, keeps its
 * proportions and centres it, and then poses each item from its tracks at the current whole frame.
 * Each item repaints only when its sub-pixel offset, turn or scale changes. Moves by whole pixels
 * reuse the picture already painted.
 */
#include "game/SparkleField.h"

#include "ui/AnimationInfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

// One shape of the field in a small picture of its own, painted as the player paints it: turned
// and placed to the fraction of a pixel inside a picture that stands on whole pixels, so that the
// scene graph copies it without resampling.
class SparkleShape : public QQuickPaintedItem
{
public:
    SparkleShape(QPainterPath path, QColor colour, QQuickItem *parent)
        : QQuickPaintedItem(parent)
        , m_path(std::move(path))
        , m_colour(colour)
    {
        // Room around the shape's anchor for its farthest point at any turn, the edge's smoothing
        // and the fraction of a pixel it may be moved by.
        const QRectF bounds = m_path.boundingRect();
        // The farthest point at any turn lies within the distance to the bounds' farthest corner.
        // For example, bounds from (-3, -2) to (4, 1) give hypot(4, 2) + 1 ≈ 5.47 units.
        m_reach = std::hypot(std::max(std::abs(bounds.left()), std::abs(bounds.right())),
                      std::max(std::abs(bounds.top()), std::abs(bounds.bottom())))
            + 1;
    }

    // The anchor at `centre` (points, in the field), turned by `degrees`, `scale` points a unit.
    void setPose(QPointF centre, double degrees, double scale)
    {
        // Before the item is in a window, its pixels are taken as points.
        const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
        // The side is rounded up to whole device pixels. For example, reach 5.47, scale 2 and
        // ratio 2 give ceil(23.88 × 2) / 2 = 24 points.
        const double side = std::ceil((2 * m_reach * scale + 2) * ratio) / ratio;
        // The picture's corner on a whole pixel; the rest of the way is painted.
        const QPointF corner(std::floor((centre.x() - side / 2) * ratio) / ratio,
            std::floor((centre.y() - side / 2) * ratio) / ratio);
        // Because the corner is floored, this offset lies between half the side and half the side
        // plus one pixel. The painter translates by it.
        const QPointF inside = centre - corner;
        setPosition(corner);
        setSize(QSizeF(side, side));
        // Position and size are set on every call, but a repaint happens only when the painted
        // offset, turn or scale differs. Plain whole-pixel moves cost no painting.
        if (inside == m_inside && degrees == m_degrees && scale == m_scale)
            return;
        m_inside = inside;
        m_degrees = degrees;
        m_scale = scale;
        update();
    }

    // The painter translates to the anchor first, then turns about it, then scales, so the path's
    // units are laid out around the anchor.
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(m_inside);
        painter->rotate(m_degrees);
        painter->scale(m_scale, m_scale);
        painter->fillPath(m_path, m_colour);
    }

private:
    QPainterPath m_path;
    QColor m_colour;
    double m_reach = 0;
    QPointF m_inside;
    double m_degrees = 0;
    double m_scale = 0;
};

double firstNumber(const QJsonValue &value)
{
    return value.isArray() ? value.toArray().at(0).toDouble() : value.toDouble();
}

// A lone number becomes a one-element vector. A value that is not a number reads as 0.
std::vector<double> numbers(const QJsonValue &value)
{
    std::vector<double> out;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            out.push_back(item.toDouble());
    } else {
        out.push_back(value.toDouble());
    }
    return out;
}

// A property of the document as a track; false for what the field does not play (held keys).
bool readTrack(const QJsonObject &property, SparkleField::Track &track)
{
    track.keys.clear();
    if (property.value(QLatin1String("a")).toInt() == 0) {
        track.keys.push_back({ 0, numbers(property.value(QLatin1String("k"))), QEasingCurve() });
        // A static property with an empty array gives no value, so the track is refused.
        return !track.keys.front().value.empty();
    }
    std::vector<double> lastEnd;
    for (const QJsonValue &item : property.value(QLatin1String("k")).toArray()) {
        const QJsonObject key = item.toObject();
        // A held key makes the whole track unreadable, and so the whole layer too.
        if (key.value(QLatin1String("h")).toInt() == 1)
            return false;
        SparkleField::Track::Key out;
        if (key.contains(QLatin1String("to"))) {
            out.tangentOut = numbers(key.value(QLatin1String("to")));
            out.tangentIn = numbers(key.value(QLatin1String("ti")));
        }
        out.frame = key.value(QLatin1String("t")).toDouble();
        // The last key of the older form carries no value: the stretch before it ends at its "e".
        out.value = key.contains(QLatin1String("s")) ? numbers(key.value(QLatin1String("s"))) : lastEnd;
        if (key.contains(QLatin1String("e")))
            lastEnd = numbers(key.value(QLatin1String("e")));
        const QJsonObject o = key.value(QLatin1String("o")).toObject();
        const QJsonObject i = key.value(QLatin1String("i")).toObject();
        // The easing runs from (0, 0) to (1, 1), with the key's out and in handles as control
        // points. Only the first number of each handle coordinate is used.
        out.easing = QEasingCurve(QEasingCurve::BezierSpline);
        out.easing.addCubicBezierSegment(
            QPointF(firstNumber(o.value(QLatin1String("x"))), firstNumber(o.value(QLatin1String("y")))),
            QPointF(firstNumber(i.value(QLatin1String("x"))), firstNumber(i.value(QLatin1String("y")))),
            QPointF(1, 1));
        // A key without "s" that comes before any "e" has nothing to hold.
        if (out.value.empty())
            return false;
        track.keys.push_back(std::move(out));
    }
    return !track.keys.empty();
}

// The match must be exact, element by element: a scale of [100, 100, 100] does not match [100,
// 100].
bool isStatic(const QJsonObject &property, const std::vector<double> &expected)
{
    return property.value(QLatin1String("a")).toInt() == 0
        && numbers(property.value(QLatin1String("k"))) == expected;
}

// The paths and the fill of a layer's shapes (groups with an untouched transform); false for
// anything else.
bool readShapes(const QJsonArray &items, QPainterPath &path, QColor &colour, double &fillOpacity)
{
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        const QString type = item.value(QLatin1String("ty")).toString();
        if (type == QLatin1String("gr")) {
            if (!readShapes(item.value(QLatin1String("it")).toArray(), path, colour, fillOpacity))
                return false;
        } else if (type == QLatin1String("tr")) {
            if (!isStatic(item.value(QLatin1String("p")).toObject(), { 0, 0 })
                || !isStatic(item.value(QLatin1String("a")).toObject(), { 0, 0 })
                || !isStatic(item.value(QLatin1String("s")).toObject(), { 100, 100 })
                || !isStatic(item.value(QLatin1String("r")).toObject(), { 0 })
                || !isStatic(item.value(QLatin1String("o")).toObject(), { 100 }))
                return false;
        } else if (type == QLatin1String("sh")) {
            const QJsonObject shape = item.value(QLatin1String("ks")).toObject();
            if (shape.value(QLatin1String("a")).toInt() != 0)
                return false;
            const QJsonObject k = shape.value(QLatin1String("k")).toObject();
            const QJsonArray points = k.value(QLatin1String("v")).toArray();
            const QJsonArray ins = k.value(QLatin1String("i")).toArray();
            const QJsonArray outs = k.value(QLatin1String("o")).toArray();
            if (points.isEmpty() || ins.size() != points.size() || outs.size() != points.size())
                return false;
            const auto point = [](const QJsonValue &v) {
                const auto xy = numbers(v);
                // A vertex without exactly two numbers falls back to the origin.
                return xy.size() == 2 ? QPointF(xy[0], xy[1]) : QPointF();
            };
            // Each shape starts its own subpath in the shared path.
            path.moveTo(point(points.at(0)));
            const qsizetype count = points.size();
            // A closed shape with 4 vertices has 4 edges, the last running from vertex 3 back to
            // 0. An open shape has 3.
            const qsizetype edges = k.value(QLatin1String("c")).toBool() ? count : count - 1;
            for (qsizetype from = 0; from < edges; ++from) {
                // Handles are offsets: the out handle comes from the edge's start vertex, the in
                // handle from its end vertex.
                const qsizetype to = (from + 1) % count;
                path.cubicTo(point(points.at(from)) + point(outs.at(from)),
                    point(points.at(to)) + point(ins.at(to)), point(points.at(to)));
            }
            if (k.value(QLatin1String("c")).toBool())
                path.closeSubpath();
        } else if (type == QLatin1String("fl")) {
            const auto rgba = numbers(item.value(QLatin1String("c")).toObject().value(QLatin1String("k")));
            const QJsonObject opacity = item.value(QLatin1String("o")).toObject();
            if (rgba.size() < 3 || opacity.value(QLatin1String("a")).toInt() != 0)
                return false;
            // Any alpha in the colour is ignored. The fill's opacity is a percent, so 80 becomes
            // 0.8.
            colour = QColor::fromRgbF(float(rgba[0]), float(rgba[1]), float(rgba[2]));
            fillOpacity = firstNumber(opacity.value(QLatin1String("k"))) / 100;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// Before the first key, or when there is only one key, the first value is returned. Between keys,
// the stretch containing the frame is eased. At or after the last key, the last value is returned.
double SparkleField::Track::at(double frame, int component) const
{
    if (keys.empty())
        return 0;
    const auto valueOf = [component](const Key &key) {
        // A component the key does not carry reads 0.
        return component < int(key.value.size()) ? key.value[std::size_t(component)] : 0.0;
    };
    if (frame <= keys.front().frame || keys.size() == 1)
        return valueOf(keys.front());
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key &from = keys[i];
        const Key &to = keys[i + 1];
        if (frame < to.frame) {
            // For keys at frames 10 and 20, frame 15 feeds progress 0.5 to the stretch's easing.
            const double t = from.easing.valueForProgress((frame - from.frame) / (to.frame - from.frame));
            const double start = valueOf(from);
            const double end = valueOf(to);
            const auto c = std::size_t(component);
            if (c >= from.tangentOut.size() || c >= from.tangentIn.size())
                return start + (end - start) * t;
            // On the motion path's curve at the eased progress, as the player places it (with
            // tangents of length zero the move still eases in and out).
            const double u = 1 - t;
            // With zero tangents and t = 0.25, this gives 0.844 × start + 0.156 × end, where
            // straight interpolation would give 0.75 and 0.25.
            return u * u * u * start + 3 * u * u * t * (start + from.tangentOut[c])
                + 3 * u * t * t * (end + from.tangentIn[c]) + t * t * t * end;
        }
    }
    return valueOf(keys.back());
}

SparkleField::SparkleField(QQuickItem *parent)
    : QQuickItem(parent)
{ }

SparkleField::~SparkleField() = default;

// Setting the same name does nothing. Any other name reloads and emits `loaded`, even when the
// load fails.
void SparkleField::setAnimationName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    load();
    emit loaded();
}

void SparkleField::setFrame(double frame)
{
    if (frame == m_frame)
        return;
    // Placement follows whole frames only. Going from 3.2 to 3.9 emits `frameChanged` but moves
    // nothing.
    const bool newWholeFrame = std::floor(frame) != std::floor(m_frame);
    m_frame = frame;
    if (newWholeFrame)
        place();
    emit frameChanged();
}

void SparkleField::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Children are positioned relative to this item, so only a new size calls for new places.
    if (newGeometry.size() != oldGeometry.size())
        place();
}

// The shapes stand on whole pixels of the window they are shown in.
void SparkleField::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        place();
}

void SparkleField::load()
{
    // Each item is parented to this field and deleted here, before the list is cleared.
    for (Shape &shape : m_shapes)
        delete shape.item;
    m_shapes.clear();
    // If the file cannot be read, no shapes remain and `complete` stays false. The earlier canvas,
    // frame count and rate are kept.
    m_complete = false;
    const AnimationInfo info = AnimationInfo::load(m_name);
    QFile file(AnimationInfo::resourcePath(m_name));
    if (!info.valid || !file.open(QIODevice::ReadOnly))
        return;
    m_canvas = QSizeF(info.width, info.height);
    m_frameCount = info.frameCount();
    m_frameRate = info.frameRate;

    bool complete = true;
    const QJsonArray layers
        = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("layers")).toArray();
    // The document lists its layers front to back; later items are drawn over earlier ones.
    for (qsizetype index = layers.size() - 1; index >= 0; --index) {
        const QJsonObject layer = layers.at(index).toObject();
        const QJsonObject transform = layer.value(QLatin1String("ks")).toObject();
        Shape shape;
        QPainterPath path;
        QColor colour;
        // The layer must be a shape layer (type 4) with its anchor and scale held. It must also be
        // present for the animation's whole span.
        const bool readable = layer.value(QLatin1String("ty")).toInt() == 4
            && isStatic(transform.value(QLatin1String("a")).toObject(), { 0, 0 })
            && isStatic(transform.value(QLatin1String("s")).toObject(), { 100, 100 })
            && layer.value(QLatin1String("ip")).toDouble() <= info.inPoint
            && layer.value(QLatin1String("op")).toDouble() >= info.outPoint
            && readTrack(transform.value(QLatin1String("p")).toObject(), shape.position)
            && readTrack(transform.value(QLatin1String("r")).toObject(), shape.rotation)
            && readTrack(transform.value(QLatin1String("o")).toObject(), shape.opacity)
            && readShapes(layer.value(QLatin1String("shapes")).toArray(), path, colour, shape.fillOpacity)
            && colour.isValid() && !path.isEmpty();
        // One unreadable layer marks the field incomplete, while the other layers still load.
        if (!readable) {
            complete = false;
            continue;
        }
        shape.item = new SparkleShape(path, colour, this);
        m_shapes.push_back(std::move(shape));
    }
    m_complete = complete;
    place();
}

void SparkleField::place()
{
    // Nothing can be fitted before a canvas is known.
    if (m_canvas.isEmpty())
        return;
    // For an item of 400 × 300 and a canvas of 200 × 100, the scale is min(2, 3) = 2 and the
    // origin is (0, 50).
    const double scale = std::min(width() / m_canvas.width(), height() / m_canvas.height());
    const QPointF origin(
        (width() - m_canvas.width() * scale) / 2, (height() - m_canvas.height() * scale) / 2);
    // Whole frames, as the player shows them.
    const double frame = std::floor(m_frame);
    for (Shape &shape : m_shapes) {
        // Every item made in load() is a SparkleShape.
        auto *item = static_cast<SparkleShape *>(shape.item);
        // The track's percent is multiplied by the fill's fraction: 50 and 0.8 give 0.4.
        const double opacity = shape.opacity.at(frame, 0) / 100 * shape.fillOpacity;
        // Fully transparent shapes, and any shape while the item has no size, are hidden and not
        // posed.
        item->setVisible(opacity > 0 && scale > 0);
        if (!item->isVisible())
            continue;
        item->setOpacity(opacity);
        item->setPose(origin + QPointF(shape.position.at(frame, 0), shape.position.at(frame, 1)) * scale,
            shape.rotation.at(frame, 0), scale);
    }
}
