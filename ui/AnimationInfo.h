#pragma once

#include <QString>
#include <QUrl>

// What the view kit needs to know of a bundled Lottie animation before the player has read it:
// its canvas (to fit it into a view) and its frame rate (to play it faster).
struct AnimationInfo
{
    bool valid = false;
    double width = 0;
    double height = 0;
    double frameRate = 0;
    int inPoint = 0;
    int outPoint = 0;
    int layerCount = 0;

    int frameCount() const { return outPoint - inPoint; }

    // The resource path of the animation called `name` (":/animations/<name>.json").
    static QString resourcePath(const QString &name);
    static QUrl url(const QString &name);
    // The picture of the animation's last frame (qrc:/animations/<name>.svg), for a view that
    // holds that frame once the animation is over; empty when the animation has none.
    static QUrl stillUrl(const QString &name);
    // Reads the header of a bundled animation; invalid when missing or not a Lottie document.
    static AnimationInfo load(const QString &name);
    static AnimationInfo parse(const QByteArray &json);
};
