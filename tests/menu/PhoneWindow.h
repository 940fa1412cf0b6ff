#pragma once

#include "match/GameCenterManager.h"
#include "platform/SettingsStore.h"
#include "services/language/AppLanguageManager.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A phone-sized window holding a piece of QML, with a settings file, a match state and a
// language manager of its own, as the application hands them to its screens (`phone.matchState`,
// `phone.languages`). Taps land where a finger would.
class PhoneWindow
{
public:
    explicit PhoneWindow(QSize size = { 390, 844 })
        : m_size(size)
    {
        SettingsStore::useFile(m_dir.filePath(QStringLiteral("settings.ini")));
        languages = std::make_unique<AppLanguageManager>();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("gameCenterManager"), &manager);
        engine.rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), languages.get());
    }
    ~PhoneWindow()
    {
        engine.clearComponentCache();
        while (!engine.rootObjects().isEmpty())
            delete engine.rootObjects().constFirst();
        SettingsStore::useFile({});
    }
    PhoneWindow(const PhoneWindow &) = delete;
    PhoneWindow &operator=(const PhoneWindow &) = delete;

    // Shows `content` in a new window on top of those already shown; false when it does not load.
    bool show(const QByteArray &content)
    {
        const qsizetype before = engine.rootObjects().size();
        engine.loadData(
            QByteArray(
                "import QtQuick\nimport Vellmoor\nWindow { id: phone; color: \"#140b33\"; visible: true\n"
                "readonly property var matchState: gameCenterManager\n"
                "readonly property var languages: appLanguageManager\nwidth: ")
            + QByteArray::number(m_size.width()) + "; height: " + QByteArray::number(m_size.height()) + "\n"
            + content + "\n}\n");
        if (engine.rootObjects().size() == before)
            return false;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().constLast());
        return window && QTest::qWaitForWindowExposed(window);
    }

    // The item called `name` in the window's tree of items (delegates of a Repeater are not
    // QObject children of the window, so findChild alone misses them).
    QQuickItem *find(const QString &name) const
    {
        return window ? find(window->contentItem(), name) : nullptr;
    }

    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    // A tap at the centre of `item` as the window sees it.
    void tap(const QQuickItem *item) const
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    static SettingsStore &store() { return SettingsStore::shared(); }

    GameCenterManager manager { CellState::player1 };
    std::unique_ptr<AppLanguageManager> languages;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

private:
    QTemporaryDir m_dir;
    QSize m_size;
};
