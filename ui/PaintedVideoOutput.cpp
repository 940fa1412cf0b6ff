/*
 * Turns each video frame that reaches the owned sink into a QImage and paints it cropped to fill
 * the item. YUV 4:2:0 frames are converted per pixel with fixed-point coefficients chosen from the
 * frame's colour space and range. Formats QImage can wrap are copied directly, and others go
 * through QVideoFrame::toImage(). hasFrame changes as valid frames start and stop arriving.
 */
#include "ui/PaintedVideoOutput.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

// Y'CbCr to R'G'B' in fixed point (16 fractional bits), for one colour space and range.
struct YuvToRgb
{
    // Coefficients scaled by 65536. The chroma terms are applied after Cb and Cr are centred on
    // 128.
    int yScale, yOffset, crToR, cbToG, crToG, cbToB;

    static YuvToRgb of(const QVideoFrameFormat &format)
    {
        const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
        const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
        // The luma and chroma scales of the range: video range spans 16-235 and 16-240.
        const double y = full ? 1.0 : 255.0 / 219.0;
        const double c = full ? 1.0 : 255.0 / 224.0;
        const double kr = bt709 ? 0.2126 : 0.299;
        const double kb = bt709 ? 0.0722 : 0.114;
        const double kg = 1.0 - kr - kb;
        // Rounds half away from zero, so negative products round like positive ones.
        auto fixed = [](double value) { return int(value * 65536.0 + (value < 0 ? -0.5 : 0.5)); };
        // For full-range BT.601, crToR is 2 × (1 − 0.299) = 1.402, stored as 91881.
        return { fixed(y), full ? 0 : 16, fixed(c * 2.0 * (1.0 - kr)), fixed(c * 2.0 * (1.0 - kb) * kb / kg),
            fixed(c * 2.0 * (1.0 - kr) * kr / kg), fixed(c * 2.0 * (1.0 - kb)) };
    }

    QRgb operator()(int luma, int cb, int cr) const
    {
        // Adding 32768, half of 65536, makes the later shift by 16 round to nearest instead of
        // truncating.
        const int y = (luma - yOffset) * yScale + 32768;
        cb -= 128;
        cr -= 128;
        auto clamp = [](int value) { return std::clamp(value >> 16, 0, 255); };
        return qRgb(clamp(y + crToR * cr), clamp(y - cbToG * cb - crToG * cr), clamp(y + cbToB * cb));
    }
};

} // namespace

PaintedVideoOutput::PaintedVideoOutput(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_sink(new QVideoSink(this))
{
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &PaintedVideoOutput::takeFrame);
}

PaintedVideoOutput::~PaintedVideoOutput() = default;

QRectF PaintedVideoOutput::croppedSource(QSizeF frameSize, QSizeF area)
{
    if (frameSize.isEmpty() || area.isEmpty())
        return {};
    // The largest rectangle of the area's proportions that fits in the frame, centred. A 1920×1080
    // frame in a square area gives 1080×1080 at (420, 0).
    const QSizeF shown = area.scaled(frameSize, Qt::KeepAspectRatio);
    return { QPointF((frameSize.width() - shown.width()) / 2, (frameSize.height() - shown.height()) / 2),
        shown };
}

QImage PaintedVideoOutput::imageOf(const QVideoFrame &source)
{
    QVideoFrame frame(source);
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const QImage::Format direct = QVideoFrameFormat::imageFormatFromPixelFormat(format);
    const bool yuv = format == QVideoFrameFormat::Format_YUV420P || format == QVideoFrameFormat::Format_NV12;
    // Formats that are neither YUV 4:2:0 nor wrappable by QImage fall back to toImage().
    if (!yuv && direct == QImage::Format_Invalid)
        return frame.toImage();
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    QImage image;
    if (!yuv) {
        // The QImage only wraps the mapped memory, so it is copied before unmap invalidates it.
        image = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), direct).copy();
    } else {
        const YuvToRgb convert = YuvToRgb::of(frame.surfaceFormat());
        const bool planar = format == QVideoFrameFormat::Format_YUV420P;
        image = QImage(frame.size(), QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            const uchar *luma = frame.bits(0) + y * frame.bytesPerLine(0);
            // In 4:2:0 each chroma row serves two luma rows and each chroma sample two pixels.
            // NV12 keeps Cb and Cr interleaved in plane 1, while YUV420P keeps them in planes 1
            // and 2.
            const uchar *first = frame.bits(1) + (y / 2) * frame.bytesPerLine(1);
            const uchar *second = planar ? frame.bits(2) + (y / 2) * frame.bytesPerLine(2) : nullptr;
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                const int half = x / 2;
                const int cb = planar ? first[half] : first[2 * half];
                const int cr = planar ? second[half] : first[2 * half + 1];
                out[x] = convert(luma[x], cb, cr);
            }
        }
    }
    frame.unmap();
    return image;
}

void PaintedVideoOutput::takeFrame(const QVideoFrame &frame)
{
    const bool had = hasFrame();
    // An invalid frame, such as one sent when playback stops, clears the picture so hasFrame turns
    // false.
    m_frame = frame.isValid() ? imageOf(frame) : QImage();
    update();
    if (had != hasFrame())
        emit hasFrameChanged();
}

void PaintedVideoOutput::paint(QPainter *painter)
{
    const QRectF source = croppedSource(m_frame.size(), size());
    if (source.isEmpty())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_frame, source);
}
