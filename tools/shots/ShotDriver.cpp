#include "ShotDriver.h"

#include "platform/SettingsStore.h"
#include "ui/Fonts.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

namespace shots {

namespace {

// Before the application exists: the platform and the media backend are read when it is made.
int &prepareEnvironment(int &argc)
{
    // Without a display, render offscreen. Shader effects need OpenGL, which the offscreen platform
    // lacks here; the render scripts run the tools under a virtual X server instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The story video plays through GStreamer, as the application's does.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return argc;
}

[[noreturn]] void usage(const QString &tool, const QString &options, const QString &problem)
{
    std::fprintf(stderr, "%s\nusage: %s %s\n", qPrintable(problem), qPrintable(tool), qPrintable(options));
    std::exit(2);
}

QString fileName(const QString &pattern, const Pass &pass)
{
    QString name = pattern;
    name.replace(QLatin1String("%size"), QStringLiteral("%1x%2").arg(pass.size.width()).arg(pass.size.height()));
    return name.replace(QLatin1String("%language"), pass.language);
}

} // namespace

void settle(int milliseconds)
{
    // The scenes run outside the application's event loop, and a nested loop leaves alone the
    // objects deleted later by a touch or a call made out there: a board's cells dropped when its
    // model resets would go on playing their animations, detached from the screen, and ask for
    // components that can no longer be made. The application's loop would have deleted them by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec();
}

QByteArray phone(QSize size, const QByteArray &content)
{
    return "import QtQuick\nimport Vellmoor\nWindow {\n    id: phone\n"
           "    readonly property var languages: appLanguageManager\n    width: "
        + QByteArray::number(size.width()) + "\n    height: " + QByteArray::number(size.height())
        + "\n    visible: true\n    color: \"black\"\n" + content + "\n}\n";
}

Driver::Driver(int &argc, char **argv, ToolSpec spec)
    : m_spec(std::move(spec))
    , m_app(prepareEnvironment(argc), argv)
{
    registerApplicationFonts();
    const QString tool = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QStringList positional;
    QStringList languages = m_spec.languages;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QLatin1String("--languages")) {
            if (arguments.isEmpty())
                usage(tool, m_spec.usage, QStringLiteral("--languages wants a list, e.g. en,de"));
            languages = arguments.takeFirst().split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString &code : std::as_const(languages)) {
                if (!AppLanguageManager::availableLanguages().contains(code)) {
                    usage(tool, m_spec.usage,
                        QStringLiteral("unknown language %1 (one of %2)")
                            .arg(code, AppLanguageManager::availableLanguages().join(QLatin1Char(','))));
                }
            }
        } else if (argument.startsWith(QLatin1String("--"))) {
            if (!m_spec.flags.contains(argument))
                usage(tool, m_spec.usage, QStringLiteral("unknown option ") + argument);
            m_given << argument;
        } else {
            positional << argument;
        }
    }
    if (positional.isEmpty() && m_spec.defaultDir.isEmpty())
        usage(tool, m_spec.usage, QStringLiteral("no output folder given"));
    if (positional.size() == 3) {
        const QSize size(positional[1].toInt(), positional[2].toInt());
        if (size.width() <= 0 || size.height() <= 0)
            usage(tool, m_spec.usage, QStringLiteral("a size is two positive numbers"));
        m_spec.sizes = { size };
    } else if (positional.size() > 1) {
        usage(tool, m_spec.usage, QStringLiteral("too many arguments"));
    }
    if (languages.isEmpty())
        usage(tool, m_spec.usage, QStringLiteral("no language given"));
    m_spec.languages = languages;
    m_dir = QDir(positional.isEmpty() ? m_spec.defaultDir : positional.first());
    QDir().mkpath(m_dir.absolutePath());

    // The screens write the store (the language, seen maps, a finished tutorial); keep the player's
    // own settings out of it, and start from a fresh player.
    SettingsStore::useFile(m_store.filePath(QStringLiteral("shots.ini")));
    m_language = std::make_unique<AppLanguageManager>();
}

Driver::~Driver()
{
    // The screens refer to the language; they go first.
    m_engine.reset();
}

QQmlApplicationEngine &Driver::engine()
{
    if (!m_engine) {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_engine->rootContext()->setContextProperty(QStringLiteral("appLanguageManager"), m_language.get());
    }
    return *m_engine;
}

QQuickWindow *Driver::show(const QByteArray &qml)
{
    if (m_shown)
        m_shown->close();
    m_shown = nullptr;
    QQmlApplicationEngine &qmlEngine = engine();
    const qsizetype before = qmlEngine.rootObjects().size();
    qmlEngine.loadData(qml);
    if (qmlEngine.rootObjects().size() == before)
        return nullptr;
    m_shown = qobject_cast<QQuickWindow *>(qmlEngine.rootObjects().constLast());
    return m_shown;
}

bool Driver::save(const QImage &image, const QString &name)
{
    const QString file = m_dir.filePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    std::fflush(stdout);
    return true;
}

int Driver::run(const std::vector<Scene> &scenes)
{
    const QList<QSize> sizes = m_spec.sizes.isEmpty() ? QList<QSize> { QSize() } : m_spec.sizes;
    int failures = 0;
    for (const QString &code : std::as_const(m_spec.languages)) {
        m_language->setLanguage(code);
        for (const QSize size : sizes) {
            const Pass pass { size, code, code == m_spec.languages.constFirst() };
            for (const Scene &scene : scenes) {
                if (!scene.everyLanguage && !pass.firstLanguage)
                    continue;
                const QString name = fileName(scene.name, pass);
                QQuickWindow *window = scene.bring(pass);
                if (!window) {
                    std::fprintf(stderr, "could not bring the screen to %s\n", qPrintable(name));
                    ++failures;
                    continue;
                }
                settle(scene.settleMs);
                QImage image = window->grabWindow();
                if (!scene.crop.isEmpty()) {
                    const qreal ratio = image.devicePixelRatio();
                    image = image.copy(QRectF(scene.crop.topLeft() * ratio, scene.crop.size() * ratio).toRect());
                }
                if (!save(image, name))
                    ++failures;
                if (scene.leave)
                    scene.leave();
            }
        }
    }
    // The screens refer to the tool's objects, which go before the driver does.
    m_shown = nullptr;
    m_engine.reset();
    return failures == 0 ? 0 : 1;
}

} // namespace shots
