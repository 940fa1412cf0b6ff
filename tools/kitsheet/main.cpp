// kitsheet OUTPUT_DIR: writes animations.png and components.png.
#include "tools/shots/ShotDriver.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The sheet shows Chinese in the display style; each page sizes its window itself.
    shots::Driver driver(argc, argv,
        { .defaultDir = QStringLiteral("shots"),
            .languages = { QStringLiteral("zh-Hans") },
            .sizes = {} });
    std::unique_ptr<QQuickView> view;
    const auto page = [&](const QString &file) {
        return [&, file](const shots::Pass &) -> QQuickWindow * {
            view = std::make_unique<QQuickView>();
            view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
            view->setSource(QUrl(QStringLiteral("qrc:/kitsheet/") + file));
            if (view->status() != QQuickView::Ready || !view->rootObject()) {
                for (const auto &error : view->errors())
                    std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
                return nullptr;
            }
            view->resize(int(view->rootObject()->width()), int(view->rootObject()->height()));
            view->show();
            return view.get();
        };
    };
    // Animations load and pre-render on their own thread; they are given time to settle.
    return driver.run({
        { "animations", page(QStringLiteral("AnimationSheet.qml")), 2500 },
        { "components", page(QStringLiteral("ComponentSheet.qml")), 2500 },
    });
}
