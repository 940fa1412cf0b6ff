// kitsheet OUTPUT_DIR: writes animations.png and components.png.
#include "ui/Fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

namespace {

bool render(const QString &page, const QString &file)
{
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setSource(QUrl(QStringLiteral("qrc:/kitsheet/") + page));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const auto &error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return false;
    }
    view.resize(int(view.rootObject()->width()), int(view.rootObject()->height()));
    view.show();
    // Animations load and pre-render on their own thread; give them time to settle.
    QEventLoop wait;
    QTimer::singleShot(2500, &wait, &QEventLoop::quit);
    wait.exec();
    const QImage image = view.grabWindow();
    if (image.isNull() || !image.save(file))
        return false;
    std::printf("%s: %dx%d\n", qPrintable(file), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    registerApplicationFonts();
    // The sheet shows Chinese in the display style.
    prepareFontsFor(QStringLiteral("zh-Hans"));
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots"));
    QDir().mkpath(out.absolutePath());
    bool ok = render(QStringLiteral("AnimationSheet.qml"), out.filePath(QStringLiteral("animations.png")));
    ok = render(QStringLiteral("ComponentSheet.qml"), out.filePath(QStringLiteral("components.png"))) && ok;
    return ok ? 0 : 1;
}
