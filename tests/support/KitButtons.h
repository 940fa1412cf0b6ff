#pragma once

#include "game/ScreenTaps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The buttons of the view kit on a screen (every item built on ui/Pressable.qml: the capsule faces,
// the cards' pill buttons and what builds on them), and how they answer a finger.
namespace kitbuttons {

inline bool isKitButton(const QQuickItem *item)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        if (QLatin1String(type->className()).startsWith(QLatin1String("Pressable_QMLTYPE")))
            return true;
    }
    return false;
}

// The kit buttons under `from` that can be seen and take taps now.
inline QList<QQuickItem *> shown(QQuickItem *from)
{
    QList<QQuickItem *> found;
    if (!from || !from->isVisible() || from->opacity() <= 0 || !from->isEnabled())
        return found;
    if (isKitButton(from))
        found << from;
    for (QQuickItem *child : from->childItems())
        found << shown(child);
    return found;
}

// A finger held on the button's centre, slid well off it and lifted there, so that its action does
// not run: the button looks pressed (shrunk) while the finger is on it and springs back once lifted.
inline void answersAFinger(QQuickWindow *window, QQuickItem *button, SteppedAnimationDriver &frames)
{
    const QString name = button->objectName().isEmpty()
        ? QString::fromLatin1(button->metaObject()->className())
        : button->objectName();
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QVERIFY2(!button->property("pressed").toBool(), qPrintable(name));
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    frames.step(120);
    QVERIFY2(button->property("pressed").toBool(), qPrintable(name + " shows no press"));
    QVERIFY2(button->scale() < 0.97, qPrintable(name + " does not shrink under the finger"));
    const QPoint away(centre.x() < window->width() / 2 ? window->width() - 2 : 2, 2);
    QTest::mouseMove(window, away);
    QTest::mouseRelease(window, Qt::LeftButton, {}, away);
    frames.step(400);
    QVERIFY2(!button->property("pressed").toBool(), qPrintable(name + " stays pressed"));
    QCOMPARE(button->scale(), 1.0);
}

// Every kit button shown under `from` answers a finger, and there are `expected` of them.
inline void allAnswerAFinger(
    QQuickWindow *window, QQuickItem *from, SteppedAnimationDriver &frames, int expected)
{
    const QList<QQuickItem *> buttons = shown(from);
    QCOMPARE(buttons.size(), expected);
    for (QQuickItem *button : buttons) {
        answersAFinger(window, button, frames);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace kitbuttons
