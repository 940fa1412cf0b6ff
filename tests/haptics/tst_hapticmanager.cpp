/*
 * Tests HapticManager against a RecordingHapticFeedback that keeps each event it is sent, with the
 * "haptic" switch stored in the shared SettingsStore. init points the store at a new file for each
 * test, so no setting carries over, and it empties the recorder. One test flips the setting
 * between calls to show that each call reads it anew. The other sets the manager as the shared
 * instance and calls it from QML through the Vellmoor module.
 */
#include "platform/SettingsStore.h"
#include "services/haptics/HapticManager.h"
#include "support/QmlWarnings.h"
#include "support/RecordingHapticFeedback.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

using haptics::ImpactStyle;
using haptics::NotificationType;
using Event = haptics::RecordingHapticFeedback::Event;

class HapticManagerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Gives each test its own settings file: haptics-0.ini, then haptics-1.ini, and so on.
    int m_counter = 0;
    haptics::RecordingHapticFeedback m_feedback;

    // Mixes the NotificationType values with HapticManager's own Error and Warning, so both
    // spellings must reach the feedback as the same types.
    static void fireAll(HapticManager &manager)
    {
        manager.impact();
        manager.notification(NotificationType::success);
        manager.notification(HapticManager::Error);
        manager.notification(HapticManager::Warning);
    }

private slots:
    void init()
    {
        SettingsStore::useFile(m_dir.filePath(QString("haptics-%1.ini").arg(m_counter++)));
        m_feedback.clear();
    }

    void theSettingIsReadAtEveryCall()
    {
        HapticManager manager(m_feedback);
        fireAll(manager); // never written: off
        SettingsStore::shared().setBool("haptic", false);
        fireAll(manager);
        SettingsStore::shared().setBool("sound", true); // other switches open nothing here
        fireAll(manager);
        QVERIFY(m_feedback.events().isEmpty());

        SettingsStore::shared().setBool("haptic", true);
        fireAll(manager);
        // A bare impact() records as a soft impact, while each notification records its type next
        // to a medium style.
        const QList<Event> expected { { true, ImpactStyle::soft, NotificationType::success },
            { false, ImpactStyle::medium, NotificationType::success },
            { false, ImpactStyle::medium, NotificationType::error },
            { false, ImpactStyle::medium, NotificationType::warning } };
        QCOMPARE(m_feedback.events(), expected);

        SettingsStore::shared().setBool("haptic", false);
        fireAll(manager);
        // The count is unchanged, so switching the setting off again stops recording at once.
        QCOMPARE(m_feedback.events().size(), expected.size());
    }

    void qmlCallsTheSharedInstanceWithNamedTypes()
    {
        HapticManager manager(m_feedback);
        // QML's HapticManager resolves to this instance, so it is cleared before manager goes out
        // of scope.
        HapticManager::setShared(&manager);
        SettingsStore::shared().setBool("haptic", true);
        {
            QQmlEngine engine;
            engine.addImportPath("qrc:/qt/qml");
            QQmlComponent component(&engine);
            component.setData("import QtQml\nimport Vellmoor\nQtObject { Component.onCompleted: {"
                              " HapticManager.impact(); HapticManager.notification(HapticManager.Error) } }",
                QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
        }
        HapticManager::setShared(nullptr);
        const QList<Event> expected { { true, ImpactStyle::soft, NotificationType::success },
            { false, ImpactStyle::medium, NotificationType::error } };
        QCOMPARE(m_feedback.events(), expected);
    }
};

VELLMOOR_QML_TEST_MAIN(HapticManagerTest)
#include "tst_hapticmanager.moc"
