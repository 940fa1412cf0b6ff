#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

class QVideoFrame;

// Draws the frames a media player sends to `videoSink` with a painter, cropped to fill the item
// with their proportions kept: the video output for Qt Quick's software renderer, where
// VideoOutput draws nothing. Holds only the latest frame.
class PaintedVideoOutput : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink CONSTANT)
    // A frame has arrived and is drawn.
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)

public:
    explicit PaintedVideoOutput(QQuickItem *parent = nullptr);
    ~PaintedVideoOutput() override;

    // The part of a frame of `frameSize` that fills `area` with the frame's proportions kept.
    static QRectF croppedSource(QSizeF frameSize, QSizeF area);
    // The frame as a picture, converted on the CPU for the decoder's usual formats (planar and
    // semi-planar YUV 4:2:0, 32-bit RGB): QVideoFrame::toImage() opens an OpenGL context of its own
    // to convert, the very cost the software renderer is chosen to avoid.
    static QImage imageOf(const QVideoFrame &frame);

    QVideoSink *videoSink() const { return m_sink; }
    bool hasFrame() const { return !m_frame.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void hasFrameChanged();

private:
    void takeFrame(const QVideoFrame &frame);

    QVideoSink *m_sink;
    QImage m_frame;
};
