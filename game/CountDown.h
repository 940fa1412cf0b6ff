#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The 3-2-1 start countdown: which number shows, how large and how opaque. The view applies each
// step in order as it comes (`stepped`), animating it over 0.35 s ease-in-out when `animated` is set
// and at once otherwise; reading the properties through bindings could apply them out of order.
class CountDown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game screen")
    Q_PROPERTY(int counter READ counter NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(bool animated READ animated NOTIFY changed)

public:
    static constexpr double firstDelay = 0.5;
    static constexpr double stepDelay = 0.3;
    static constexpr double animationSeconds = 0.35;

    explicit CountDown(QObject *parent = nullptr);

    int counter() const { return m_counter; }
    double scale() const { return m_scale; }
    double opacity() const { return m_opacity; }
    bool animated() const { return m_animated; }

    // Called when the owner stops showing the countdown.
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }

    // The number has come on screen: start from 3 and run the steps.
    Q_INVOKABLE void startCountdown();

signals:
    void changed();
    void stepped(int counter, double scale, double opacity, bool animated);

private:
    void showCountdownNumber();
    void hideCountdownNumber();
    void nextCountdownNumber();
    void set(int counter, double scale, double opacity, bool animated);

    int m_counter = 3;
    double m_scale = 0.1;
    double m_opacity = 0.0;
    bool m_animated = false;
    std::function<void()> m_onFinished;
};
