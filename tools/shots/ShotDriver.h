#pragma once

// The one driver of the screenshot tools. A tool is its list of scenes: each a file name and how to
// bring the screen there. The driver reads the options
//     TOOL [OUTPUT_DIR] [WIDTH HEIGHT] [--languages en,de,...] [the tool's own flags]
// keeps the player's settings out of the run, steps through the languages and the phone sizes, and
// for every scene lets the drawing settle for real time, grabs the window and writes the PNG.
#include "services/language/AppLanguageManager.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QQmlApplicationEngine;
class QQuickWindow;

namespace shots {

// Lets the screen run for a while of real time: pictures load, animations move on, what was
// let go is deleted.
void settle(int milliseconds);

// The real time a screen that `Driver::show` brought gets to load its pictures.
inline constexpr int loading = 200;

// A phone of `size` as a QML window: black behind `content`, which finds the language as
// `phone.languages`.
QByteArray phone(QSize size, const QByteArray &content);

// One language at one phone size. `size` is invalid for a tool whose pages size themselves.
struct Pass
{
    QSize size;
    QString language;
    bool firstLanguage = true;
};

struct Scene
{
    // The file's name without ".png"; "%size" becomes e.g. "390x844" and "%language" the language.
    QString name;
    // Brings the screen there and returns the window to grab; none when it could not.
    std::function<QQuickWindow *(const Pass &)> bring;
    // Real time the drawing gets between `bring` and the grab.
    int settleMs = 0;
    // The part of the window written, in points; the whole window when empty.
    QRectF crop = {};
    // Whether the scene is shot in every language or in the first one only.
    bool everyLanguage = true;
    // What the screen undoes once the frame is written, for the scenes after it.
    std::function<void()> leave = {};
};

struct ToolSpec
{
    QString usage = QStringLiteral("[OUTPUT_DIR]"); // the options after the tool's name
    QString defaultDir; // where the pictures go when no folder is given
    QStringList languages = { QStringLiteral("en") }; // unless --languages names others
    QList<QSize> sizes = { QSize(390, 844), QSize(375, 667) }; // none: the pages size themselves
    QStringList flags = {}; // the tool's own options
};

class Driver
{
public:
    // Makes the application; exits with the usage on options it does not know.
    Driver(int &argc, char **argv, ToolSpec spec);
    ~Driver();

    bool has(const QString &flag) const { return m_given.contains(flag); }
    // The language every screen is drawn in; the pass sets it before its scenes.
    AppLanguageManager &language() { return *m_language; }
    // An engine for screens written as QML, whose root context offers `appLanguageManager`.
    QQmlApplicationEngine &engine();
    // Loads `qml` (a Window) and returns its window, closing the one loaded before; none on errors.
    QQuickWindow *show(const QByteArray &qml);

    // Shoots every scene in every pass; the process's exit code.
    int run(const std::vector<Scene> &scenes);
    // Writes `image` as `name`; false (and said on stderr) when it could not.
    bool save(const QImage &image, const QString &name);

private:
    ToolSpec m_spec;
    QGuiApplication m_app;
    QDir m_dir;
    QStringList m_given;
    QTemporaryDir m_store;
    std::unique_ptr<AppLanguageManager> m_language;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_shown = nullptr;
};

} // namespace shots
