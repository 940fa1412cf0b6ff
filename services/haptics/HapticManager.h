#pragma once

#include "platform/haptics/HapticFeedback.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The process-wide haptic-feedback service. Every call reads the stored "haptic" setting first (a key
// never written reads as off) and does nothing when it is off.
class HapticManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The notification kinds, as QML names them (HapticManager.Success ...).
    enum FeedbackType { Success, Warning, Error };
    Q_ENUM(FeedbackType)

    explicit HapticManager(haptics::HapticFeedback &feedback, QObject *parent = nullptr);

    static HapticManager &shared();
    // Installs `manager` as the shared one (not owned); nullptr goes back to the real one.
    static void setShared(HapticManager *manager);
    static HapticManager *create(QQmlEngine *, QJSEngine *);

    // A soft impact.
    Q_INVOKABLE void impact();
    Q_INVOKABLE void notification(HapticManager::FeedbackType type);
    void notification(haptics::NotificationType type);

private:
    haptics::HapticFeedback &m_feedback;
};
