/*
 * Paints a grabbed still of a source item through a soft-edged circle. Setting the source, or the
 * item reaching a window, starts an asynchronous grab. Its result becomes the picture, and ready
 * flips with it. paint() draws the picture and then erases everything outside the circle with a
 * radial alpha gradient whose stops come from coverage(), so radius and softness changes only
 * repaint.
 */
#include "ui/IrisPainter.h"

#include <QPainter>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Colour stops across the rim: the gradient is linear between them, so a handful follow the
// smooth curve closely enough at any rim width.
constexpr int rimStops = 8;

} // namespace

IrisPainter::IrisPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{ }

IrisPainter::~IrisPainter() = default;

double IrisPainter::coverage(double distance, double radius, double softness)
{
    // Smoothstep across the rim. With radius 10 and softness 2 the edges are 8 and 12, so distance
    // 10 gives t = 0.5 and coverage 0.5. Distance 8 or less gives 1, and 12 or more gives 0. Zero
    // or negative softness falls back to a hard edge.
    const double edge0 = radius - softness;
    const double edge1 = radius + softness;
    if (edge1 <= edge0)
        return distance < radius ? 1.0 : 0.0;
    const double t = std::clamp((distance - edge0) / (edge1 - edge0), 0.0, 1.0);
    return 1.0 - t * t * (3.0 - 2.0 * t);
}

void IrisPainter::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    takePicture();
}

void IrisPainter::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void IrisPainter::setSoftness(qreal softness)
{
    if (qFuzzyCompare(m_softness, softness))
        return;
    m_softness = softness;
    emit softnessChanged();
    update();
}

void IrisPainter::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A source set before the item reached its window is pictured once it is there.
    if (change == ItemSceneChange && value.window && m_picture.isNull() && !m_grab)
        takePicture();
}

void IrisPainter::takePicture()
{
    // Dropping the pending grab and the old picture first means a stale result is never shown, and
    // ready turns false until the new picture arrives.
    m_grab.reset();
    setPicture({});
    if (!m_source || !window() || m_source->width() <= 0 || m_source->height() <= 0)
        return;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QSize size = (m_source->size() * ratio).toSize();
    m_grab = m_source->grabToImage(size);
    if (!m_grab)
        return;
    // Compares against the raw pointer captured here, so a result from a grab that a later
    // takePicture has replaced is ignored.
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, grab = m_grab.data()] {
        if (m_grab.data() != grab)
            return;
        QImage picture = m_grab->image();
        m_grab.reset();
        setPicture(picture);
    });
}

void IrisPainter::setPicture(const QImage &picture)
{
    const bool wasReady = ready();
    m_picture = picture;
    update();
    if (wasReady != ready())
        emit readyChanged();
}

void IrisPainter::paint(QPainter *painter)
{
    const double outer = m_radius + m_softness;
    if (m_picture.isNull() || outer <= 0)
        return;
    const QRectF area = boundingRect();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(area, m_picture);

    // Keeps the picture only as far as the circle shows it.
    const double inner = std::max(0.0, m_radius - m_softness);
    // Stop 0 lies on the inner circle and stop 1 on the outer, so points inside the inner circle
    // stay fully shown.
    QRadialGradient rim(area.center(), outer, area.center(), inner);
    for (int stop = 0; stop <= rimStops; ++stop) {
        // With radius 10 and softness 2 (inner 8, outer 12), stop 4 sits at 0.5, distance 10,
        // coverage 0.5, alpha 32768.
        const double at = double(stop) / rimStops;
        const double distance = inner + at * (outer - inner);
        const double shown = coverage(distance, m_radius, m_softness);
        // Only the stop's alpha counts when composing "destination in".
        rim.setColorAt(at, QRgba64::fromRgba64(0, 0, 0, quint16(qRound(shown * 65535))));
    }
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->fillRect(area, rim);
}
