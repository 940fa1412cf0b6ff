// startupmeter: starts an empty Qt Quick window of the application's size (startupfloor) and the
// application alternately, on whatever platform and renderer the environment selects, and reports
// both and their difference: the time from starting the process to its first frame, the resident
// memory on the first screen, in a 9x6 level game (level 7), and over a series of games (open the
// level, pause, go home), with the mappings that hold the difference. The application is driven
// through its probe (VELLMOOR_PROBE, see app/StartupProbe.h), each time with a fresh settings file.
// The floor chooses its renderer as the application does, so the difference is the application's
// own; where that choice is Qt Quick's software renderer on a platform that has OpenGL, the floor
// is also measured drawn with OpenGL and the application reported against it too.
//
//   startupmeter [--rounds N] [--games N] [--level N] [--settle MS] [--top N] [--software]
//                [--language CODE] [--app PATH] [--floor PATH]
//
// --language starts the application in that language (written as its stored choice), e.g. zh-Hans,
// whose texts need a font of their own.
// Every round measures the floor and the application's start and first game; the first round also
// plays the series of --games games. Figures are medians over the rounds. It reports; it never fails
// on a figure (exit status 0 unless a process could not be measured).
#include "Smaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

struct Options
{
    int rounds = 3;
    int games = 50;
    int level = 7;
    int settleMs = 1500;
    int top = 8;
    bool software = false;
    QString language;
    QString app;
    QString floor;
};

// One measured process: started at once, its "probe ..." lines on stderr stamped as they arrive.
class Child
{
public:
    Child(const QString &program, const QProcessEnvironment &environment)
    {
        m_process.setProgram(program);
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setReadChannel(QProcess::StandardError);
        m_clock.start();
        m_process.start();
    }
    ~Child()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    qint64 pid() const { return m_process.processId(); }
    // What the process said it draws with ("probe renderer <name>"), once it has.
    QByteArray renderer() const { return m_renderer; }

    // Milliseconds from the start to the line "probe <what>", or nothing when it did not come.
    std::optional<qint64> waitFor(const QByteArray &what, int timeoutMs = 30000)
    {
        const QByteArray wanted = "probe " + what;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line == wanted)
                    return m_clock.elapsed();
                if (line.startsWith("probe renderer "))
                    m_renderer = line.mid(int(std::strlen("probe renderer ")));
                if (!line.startsWith("probe ")) {
                    m_log.append(line);
                    if (m_log.size() > 20)
                        m_log.removeFirst();
                }
            }
            const qint64 left = timeoutMs - waited.elapsed();
            if (left <= 0 || m_process.state() == QProcess::NotRunning)
                break;
            m_process.waitForReadyRead(int(std::min<qint64>(left, 200)));
        }
        std::fprintf(stderr, "startupmeter: no \"%s\" from %s; its last lines:\n", wanted.constData(),
            qPrintable(m_process.program()));
        for (const QByteArray &line : m_log)
            std::fprintf(stderr, "  %s\n", line.constData());
        return std::nullopt;
    }

    // Sends a probe command and waits until it is carried out and, with `untilComplete`, until the
    // screen it opened is drawn with its pictures.
    bool send(const QByteArray &command, bool untilComplete = true)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(1000);
        return waitFor("ok " + command).has_value() && (!untilComplete || waitFor("complete").has_value());
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
    QList<QByteArray> m_log;
    QByteArray m_renderer;
};

// Platforms where Qt has no OpenGL at all: nothing to compare with there.
bool hasOpenGl()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

double mb(qint64 kb)
{
    return double(kb) / 1024.0;
}

struct Round
{
    qint64 floorFrameMs = 0;
    qint64 floorKb = 0;
    QMap<QString, qint64> floorMaps;
    QByteArray floorRenderer;
    // The floor drawn with OpenGL, when that is not already the floor.
    std::optional<qint64> glFloorFrameMs;
    qint64 glFloorKb = 0;
    QByteArray appRenderer;
    qint64 appFrameMs = 0;
    qint64 appCompleteMs = 0;
    qint64 firstScreenKb = 0;
    QMap<QString, qint64> firstScreenMaps;
    qint64 gameKb = 0;
    QMap<QString, qint64> gameMaps;
    QList<qint64> seriesGameKb; // in each game of the series, before pausing
    QList<qint64> seriesHomeKb; // back on the first screen after each game
};

QProcessEnvironment childEnvironment(const Options &options, const QString &settingsFile, bool openGl = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (openGl) {
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        return environment;
    }
    environment.insert(QStringLiteral("VELLMOOR_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VELLMOOR_SETTINGS_FILE"), settingsFile);
    if (options.software)
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return environment;
}

// One game of the series: open the level, let it run, pause it, go home.
bool playOne(Child &app, const Options &options, int firstSettleMs, Round &round, bool recordSeries)
{
    if (!app.send("level " + QByteArray::number(options.level)))
        return false;
    pause(firstSettleMs);
    const qint64 inGame = smaps::residentKb(app.pid());
    if (round.gameKb == 0) {
        round.gameKb = inGame;
        round.gameMaps = smaps::residentByMapping(app.pid());
    }
    if (!app.send("pause", false))
        return false;
    pause(400);
    if (!app.send("home"))
        return false;
    pause(300);
    if (recordSeries) {
        round.seriesGameKb.append(inGame);
        round.seriesHomeKb.append(smaps::residentKb(app.pid()));
    }
    return true;
}

std::optional<Round> measureRound(const Options &options, int index, const QString &folder)
{
    Round round;
    {
        Child floor(options.floor, childEnvironment(options, QString()));
        const auto frame = floor.waitFor("frame");
        if (!frame)
            return std::nullopt;
        round.floorFrameMs = *frame;
        pause(options.settleMs);
        round.floorKb = smaps::residentKb(floor.pid());
        round.floorMaps = smaps::residentByMapping(floor.pid());
        round.floorRenderer = floor.renderer();
    }
    if (round.floorRenderer != "opengl" && hasOpenGl()) {
        Child floor(options.floor, childEnvironment(options, QString(), true));
        round.glFloorFrameMs = floor.waitFor("frame", 10000);
        if (round.glFloorFrameMs && floor.renderer() == "opengl") {
            pause(options.settleMs);
            round.glFloorKb = smaps::residentKb(floor.pid());
        } else {
            round.glFloorFrameMs.reset();
        }
    }
    const QString settings = QDir(folder).filePath(QStringLiteral("round%1.ini").arg(index));
    if (!options.language.isEmpty()) {
        QFile file(settings);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return std::nullopt;
        file.write("[General]\nAppLanguage=" + options.language.toUtf8() + "\n");
    }
    Child app(options.app, childEnvironment(options, settings));
    const auto frame = app.waitFor("frame");
    const auto complete = frame ? app.waitFor("complete") : std::nullopt;
    if (!complete)
        return std::nullopt;
    round.appFrameMs = *frame;
    round.appRenderer = app.renderer();
    round.appCompleteMs = *complete;
    pause(options.settleMs);
    round.firstScreenKb = smaps::residentKb(app.pid());
    round.firstScreenMaps = smaps::residentByMapping(app.pid());

    const int games = index == 0 ? std::max(1, options.games) : 1;
    for (int game = 0; game < games; ++game) {
        // The first game waits out its countdown and the computer's first reply.
        const int settle = game == 0 ? std::max(options.settleMs, 3000) : 900;
        if (!playOne(app, options, settle, round, index == 0))
            return std::nullopt;
    }
    return round;
}

template <typename Value> Value median(QList<Value> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? Value {} : values[values.size() / 2];
}

void row(const char *what, double floor, double app, double target, const char *unit)
{
    const double difference = app - floor;
    const bool within = difference <= target;
    std::printf("  %-34s %9.1f %9.1f %+9.1f   <= %+.0f %s  %s\n", what, floor, app, difference, target, unit,
        within ? "ok" : "OVER");
}

// A figure beside another floor than the targets are set against: no verdict.
void plainRow(const char *what, double floor, double app)
{
    std::printf("  %-34s %9.1f %9.1f %+9.1f\n", what, floor, app, app - floor);
}

void contributors(
    const char *title, const QMap<QString, qint64> &base, const QMap<QString, qint64> &now, int top)
{
    std::printf("  %s\n", title);
    for (const smaps::Contributor &entry : smaps::largestGrowth(base, now, top))
        std::printf("    %+8.1f MB  %s\n", mb(entry.kb), qPrintable(entry.name));
}

void report(const Options &options, const QList<Round> &rounds)
{
    QList<qint64> floorFrame, floorKb, appFrame, appComplete, firstKb, gameKb, glFloorFrame, glFloorKb;
    for (const Round &round : rounds) {
        if (round.glFloorFrameMs) {
            glFloorFrame.append(*round.glFloorFrameMs);
            glFloorKb.append(round.glFloorKb);
        }
        floorFrame.append(round.floorFrameMs);
        floorKb.append(round.floorKb);
        appFrame.append(round.appFrameMs);
        appComplete.append(round.appCompleteMs);
        firstKb.append(round.firstScreenKb);
        gameKb.append(round.gameKb);
    }
    const double floorMb = mb(median(floorKb));
    const Round &first = rounds.first();
    std::printf(
        "\n  renderer: floor %s, app %s\n", first.floorRenderer.constData(), first.appRenderer.constData());
    std::printf("\n  %-34s %9s %9s %9s   target\n", "median of rounds", "floor", "app", "app-floor");
    row("first frame (ms)", double(median(floorFrame)), double(median(appFrame)), 120, "ms");
    row("first screen complete (ms)", double(median(floorFrame)), double(median(appComplete)), 120, "ms");
    row("first screen (MB)", floorMb, mb(median(firstKb)), 20, "MB");
    row("9x6 level game (MB)", floorMb, mb(median(gameKb)), 50, "MB");
    if (!glFloorFrame.isEmpty()) {
        const double glFloorMb = mb(median(glFloorKb));
        std::printf(
            "\n  %-34s %9s %9s %9s\n", "beside the floor drawn with OpenGL", "GL floor", "app", "app-floor");
        plainRow("first frame (ms)", double(median(glFloorFrame)), double(median(appFrame)));
        plainRow("first screen (MB)", glFloorMb, mb(median(firstKb)));
        plainRow("9x6 level game (MB)", glFloorMb, mb(median(gameKb)));
    }

    const qsizetype played = first.seriesGameKb.size();
    if (played > 1) {
        std::printf(
            "\n  series of %lld games (round 1), resident MB in the game / back home:\n", qlonglong(played));
        QList<qsizetype> shown;
        for (const qsizetype game : { 1, 2, 5, 10, 25, 50, 100 })
            if (game < played)
                shown.append(game);
        shown.append(played);
        for (const qsizetype game : shown)
            std::printf("    game %3lld: %7.1f / %7.1f\n", qlonglong(game), mb(first.seriesGameKb[game - 1]),
                mb(first.seriesHomeKb[game - 1]));
        const qsizetype from = std::min<qsizetype>(10, played) - 1;
        // Flat: within the noise of one sample (a frame's buffers, a garbage collection).
        row("level game, last vs game 10 (MB)", mb(first.seriesGameKb[from]), mb(first.seriesGameKb.last()),
            2, "MB");
        row("level game, last game (MB)", floorMb, mb(first.seriesGameKb.last()), 50, "MB");
    }

    std::printf("\n  largest contributors, round 1 (app minus floor):\n");
    contributors("first screen:", first.floorMaps, first.firstScreenMaps, options.top);
    contributors("9x6 level game:", first.floorMaps, first.gameMaps, options.top);
    contributors("9x6 level game minus first screen:", first.firstScreenMaps, first.gameMaps, options.top);
}

std::optional<Options> parse(const QStringList &arguments)
{
    Options options;
    const QString here = QCoreApplication::applicationDirPath();
    options.app = QDir(here).filePath(QStringLiteral("../../app/vellmoor"));
    options.floor = QDir(here).filePath(QStringLiteral("startupfloor"));
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &name = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        auto number = [&](int &into) {
            bool ok = false;
            into = hasValue ? arguments[++i].toInt(&ok) : 0;
            return ok;
        };
        bool ok = true;
        if (name == QLatin1String("--rounds"))
            ok = number(options.rounds) && options.rounds > 0;
        else if (name == QLatin1String("--games"))
            ok = number(options.games) && options.games >= 0;
        else if (name == QLatin1String("--level"))
            ok = number(options.level) && options.level >= 1 && options.level <= 21;
        else if (name == QLatin1String("--settle"))
            ok = number(options.settleMs) && options.settleMs >= 0;
        else if (name == QLatin1String("--top"))
            ok = number(options.top) && options.top >= 0;
        else if (name == QLatin1String("--software"))
            options.software = true;
        else if (name == QLatin1String("--language") && hasValue)
            options.language = arguments[++i];
        else if (name == QLatin1String("--app") && hasValue)
            options.app = arguments[++i];
        else if (name == QLatin1String("--floor") && hasValue)
            options.floor = arguments[++i];
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr,
                "startupmeter: bad argument %s (see the top of tools/startupmeter/main.cpp)\n",
                qPrintable(name));
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication meter(argc, argv);
    const auto options = parse(meter.arguments());
    if (!options)
        return 2;
    QTemporaryDir folder;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::printf("startupmeter: platform %s%s, %d round(s), %d game(s) of level %d in the first round\n",
        qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))),
        options->software ? ", Qt Quick software renderer" : "", options->rounds, options->games,
        options->level);

    QList<Round> rounds;
    for (int index = 0; index < options->rounds; ++index) {
        const auto round = measureRound(*options, index, folder.path());
        if (!round)
            return 1;
        std::printf(
            "  round %d: floor %lld ms %.1f MB | app frame %lld ms, complete %lld ms, first screen %.1f MB, "
            "game %.1f MB\n",
            index + 1, qlonglong(round->floorFrameMs), mb(round->floorKb), qlonglong(round->appFrameMs),
            qlonglong(round->appCompleteMs), mb(round->firstScreenKb), mb(round->gameKb));
        std::fflush(stdout);
        rounds.append(*round);
    }
    report(*options, rounds);
    return 0;
}
