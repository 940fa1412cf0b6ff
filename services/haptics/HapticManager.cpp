/*
 * Passes impact and notification requests to a platform haptic-feedback object, and skips each one
 * when the haptic switch reads off at the moment of the call. A process-wide instance serves QML
 * as its singleton, and a test can install another in its place.
 */
#include "services/haptics/HapticManager.h"

#include "services/settings/GameSettings.h"

#include <QJSEngine>

namespace {
// Not owned; while set, shared() returns it instead of the real instance.
HapticManager *g_override = nullptr;

bool hapticsOn()
{
    return GameSettings::isOn(GameSettings::Switch::haptic);
}
} // namespace

HapticManager::HapticManager(haptics::HapticFeedback &feedback, QObject *parent)
    : QObject(parent)
    , m_feedback(feedback)
{ }

HapticManager &HapticManager::shared()
{
    if (g_override)
        return *g_override;
    // Created lazily, so the real instance is never made while an override is in place; it is
    // never deleted.
    static HapticManager *real = new HapticManager(haptics::HapticFeedback::platformDefault());
    return *real;
}

void HapticManager::setShared(HapticManager *manager)
{
    g_override = manager;
}

HapticManager *HapticManager::create(QQmlEngine *, QJSEngine *)
{
    HapticManager *manager = &shared();
    // CppOwnership stops the QML engine from deleting the shared instance it receives.
    QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
    return manager;
}

void HapticManager::impact()
{
    if (hapticsOn())
        m_feedback.impactOccurred(haptics::ImpactStyle::soft);
}

// Maps the QML enum onto the platform notification types; a value outside the three does nothing.
void HapticManager::notification(FeedbackType type)
{
    switch (type) {
    case Success:
        notification(haptics::NotificationType::success);
        break;
    case Warning:
        notification(haptics::NotificationType::warning);
        break;
    case Error:
        notification(haptics::NotificationType::error);
        break;
    }
}

void HapticManager::notification(haptics::NotificationType type)
{
    if (hapticsOn())
        m_feedback.notificationOccurred(type);
}
