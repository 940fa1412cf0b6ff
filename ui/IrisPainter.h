#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItemGrabResult;

// Paints a still picture of `source` through a circle around its own centre, the circle's rim
// fading over `softness` points either way: the iris for Qt Quick's software renderer, which draws
// no shader effects. The picture is taken once when `source` is set and let go when it is cleared,
// so it costs nothing while no iris moves.
class IrisPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal softness READ softness WRITE setSoftness NOTIFY softnessChanged)
    // The picture has been taken and is painted.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit IrisPainter(QQuickItem *parent = nullptr);
    ~IrisPainter() override;

    // How much of a point `distance` points from the centre shows: 1 well inside the circle, 0 well
    // outside, easing smoothly across the rim from radius - softness to radius + softness.
    static double coverage(double distance, double radius, double softness);

    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal softness() const { return m_softness; }
    void setSoftness(qreal softness);
    bool ready() const { return !m_picture.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void softnessChanged();
    void readyChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void takePicture();
    void setPicture(const QImage &picture);

    QPointer<QQuickItem> m_source;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    QImage m_picture;
    qreal m_radius = 0;
    qreal m_softness = 0;
};
