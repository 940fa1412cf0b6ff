#pragma once

#include <QEasingCurve>
#include <QPainterPath>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

// Plays a bundled animation made of small filled shapes that only move, turn and fade (the drifting
// sparkles over the screens) with one small item per shape, fitted into the item with its
// proportions kept. A Lottie player paints its whole canvas into a picture of the screen's size
// every frame and keeps two such pictures; here each shape is painted once, at its own size, and
// the scene graph moves it. `frame` runs from 0 to `frameCount` (an animation in QML drives it);
// shapes take the place of the frame before it, as the player's whole frames do.
//
// Reads shape layers whose transform animates position (along its motion path), rotation and
// opacity (anchor and scale held), holding groups of paths with a fill. A layer of any other kind is not
// drawn, and `complete` is false then.
class SparkleField : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString animationName READ animationName WRITE setAnimationName NOTIFY loaded)
    Q_PROPERTY(double frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY loaded)
    Q_PROPERTY(double frameRate READ frameRate NOTIFY loaded)
    Q_PROPERTY(int shapeCount READ shapeCount NOTIFY loaded)
    Q_PROPERTY(bool complete READ complete NOTIFY loaded)

public:
    explicit SparkleField(QQuickItem *parent = nullptr);
    ~SparkleField() override;

    QString animationName() const { return m_name; }
    void setAnimationName(const QString &name);
    double frame() const { return m_frame; }
    void setFrame(double frame);
    int frameCount() const { return m_frameCount; }
    double frameRate() const { return m_frameRate; }
    int shapeCount() const { return int(m_shapes.size()); }
    bool complete() const { return m_complete; }

    // One animated number (or pair): keyframes with the easing of the stretch that follows each.
    struct Track
    {
        struct Key
        {
            double frame = 0;
            std::vector<double> value;
            QEasingCurve easing;
            // A motion path's tangents out of this key and into the next (offsets from the two
            // values); the player moves along that curve by the eased progress.
            std::vector<double> tangentOut;
            std::vector<double> tangentIn;
        };
        std::vector<Key> keys;
        double at(double frame, int component) const;
    };

signals:
    void loaded();
    void frameChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Shape
    {
        Track position;
        Track rotation;
        Track opacity;
        double fillOpacity = 1;
        QQuickItem *item = nullptr;
    };

    void load();
    void place();

    QString m_name;
    double m_frame = 0;
    int m_frameCount = 0;
    double m_frameRate = 0;
    QSizeF m_canvas;
    bool m_complete = false;
    std::vector<Shape> m_shapes;
};
