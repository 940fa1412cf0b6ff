// gameshots OUTPUT_DIR [--languages en,de,zh-Hans] [--frames] [--alerts]: the game screen at 390x844
// and 375x667 in its main moments: the countdown, a selection with its marks, a conversion in
// mid-animation, games in progress on 4x3, 8x5 and 9x6 boards and online, the pause card of a level
// (also with its sound switched off) and of an online game and the result cards (won, lost, drawn,
// online), once per language given (English without the option). With --alerts the disconnect alert
// instead, whose texts follow the system's language (LC_ALL, LANG or LANGUAGE), in files named
// after that language. The game runs on a fake clock; only the drawing is given real time to settle.
#include "game/QuietFeedback.h"
#include "game/ScreenDriver.h"
#include "game/ScriptedLine.h"
#include "game/WinningLine.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/SystemTexts.h"
#include "services/language/AppLanguageManager.h"
#include "support/FakeScheduler.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include "tools/shots/ShotFiles.h"

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)

namespace {

QDir outputDir;
int failures = 0;
// The language of every screen drawn; the cards take their texts from it.
AppLanguageManager *language = nullptr;

using shots::settle;

void shoot(ScreenDriver &screen, const QString &name)
{
    if (!shots::save(screen.view.grabWindow(), outputDir, name))
        ++failures;
}

std::unique_ptr<ScreenDriver> openLevel(GameCenterManager &manager, QSize size, GameLevel level, quint64 seed)
{
    manager.setCurrentLevel(rawValue(level));
    const BoardSize board = boardSize(level);
    const auto cells = obstacles(level);
    auto screen = std::make_unique<ScreenDriver>(manager, size, identity(GameType::ai), board.rows,
        board.cols, Board::toVariantList(std::vector<Cell>(cells.begin(), cells.end())), language);
    if (!screen->game) {
        std::fprintf(stderr, "%s\n", qPrintable(screen->errors()));
        std::exit(1);
    }
    screen->board()->setRandomSeed(seed);
    return screen;
}

// A move of red that converts at least one blue piece, if there is one.
std::optional<Move> convertingMove(const Position &position)
{
    for (const Move move : position.allMoves(CellState::player1)) {
        Position next = position;
        ConvertedCells converted;
        next.makeMove(move.source.row, move.source.col, move.destination.row, move.destination.col,
            CellState::player1, &converted);
        if (!converted.empty())
            return move;
    }
    return std::nullopt;
}

void playing(FakeScheduler &clock, QSize size, const QString &suffix)
{
    GameCenterManager manager(CellState::player1);
    auto screen = openLevel(manager, size, GameLevel::level1_7, 3);
    settle(1500);
    clock.advance(0.5);
    settle(500);
    shoot(*screen, QStringLiteral("countdown") + suffix);

    clock.advance(1.8);
    for (int turn = 0; turn < 3; ++turn) {
        screen->play(*winningline::bestMove(screen->board()->state().position(), 1));
        clock.advance(2.0);
    }
    settle(1500);
    const Move next = *winningline::bestMove(screen->board()->state().position(), 1);
    screen->tapCell(int(next.source.row), int(next.source.col));
    settle(1200);
    shoot(*screen, QStringLiteral("selection") + suffix);
    screen->tapCell(int(next.source.row), int(next.source.col));

    for (int turn = 0; turn < 6; ++turn) {
        if (const auto move = convertingMove(screen->board()->state().position())) {
            screen->play(*move);
            settle(260);
            shoot(*screen, QStringLiteral("conversion") + suffix);
            break;
        }
        screen->play(*winningline::bestMove(screen->board()->state().position(), 1));
        clock.advance(2.0);
        settle(100);
    }
    clock.advance(2.0);
    settle(1200);
    screen->game->togglePause();
    settle(900);
    shoot(*screen, QStringLiteral("pause_level") + suffix);
    // The sound switched off by a tap on its word, then on again for the scenes that follow.
    screen->tap(QStringLiteral("soundSwitchLabel"));
    settle(700);
    shoot(*screen, QStringLiteral("pause_level_sound_off") + suffix);
    screen->tap(QStringLiteral("soundSwitchLabel"));
}

void onlinePause(FakeScheduler &clock, QSize size, const QString &suffix)
{
    GameCenterManager manager(CellState::player1);
    manager.setCurrentlyPlaying(true);
    ScreenDriver screen(manager, size, identity(GameType::multiplayer), 8, 5, {}, language);
    clock.advance(2.3);
    screen.play({ { 0, 0 }, { 1, 1 } });
    settle(800);
    screen.game->togglePause();
    settle(900);
    shoot(screen, QStringLiteral("pause_online") + suffix);
}

void result(FakeScheduler &clock, QSize size, const QString &suffix, const QString &name,
    const scriptedline::Goal &goal)
{
    GameCenterManager manager(CellState::player1);
    const quint64 seed = 5;
    const BoardSize board = boardSize(GameLevel::level1_1);
    const auto line = scriptedline::find(board.rows, board.cols, {}, seed, goal);
    if (!line) {
        ++failures;
        std::fprintf(stderr, "no line found for %s\n", qPrintable(name));
        return;
    }
    auto screen = openLevel(manager, size, GameLevel::level1_1, seed);
    clock.advance(2.3);
    for (const Move &move : *line) {
        screen->play(move);
        clock.advance(2.0);
    }
    clock.advance(1.0);
    settle(2200);
    shoot(*screen, name + suffix);
}

void versusResult(FakeScheduler &clock, QSize size, const QString &suffix)
{
    GameCenterManager manager(CellState::player1);
    manager.setCurrentlyPlaying(true);
    ScreenDriver screen(manager, size, identity(GameType::multiplayer), 8, 5, {}, language);
    clock.advance(2.3);
    // Red is played here by taps; blue's moves arrive as the peer's.
    for (int turn = 0; turn < 200 && !screen.game->showWinMenu(); ++turn) {
        const Position position = screen.board()->state().position();
        if (manager.currentlyPlaying()) {
            screen.play(*winningline::bestMove(position, 1));
        } else {
            const auto candidates = winningline::computerCandidates(position);
            manager.applyRemoteMove(CodableMove::from(candidates.back()));
        }
    }
    clock.advance(1.0);
    settle(2200);
    shoot(screen, QStringLiteral("result_versus") + suffix);
}

// A game a few moves in, the pieces at rest.
void inProgress(FakeScheduler &clock, QSize size, const QString &suffix, GameLevel level)
{
    GameCenterManager manager(CellState::player1);
    auto screen = openLevel(manager, size, level, 9);
    clock.advance(2.3);
    for (int turn = 0; turn < 3 && !screen->game->showWinMenu(); ++turn) {
        screen->play(*winningline::bestMove(screen->board()->state().position(), 1));
        clock.advance(2.0);
    }
    settle(1800);
    const BoardSize board = boardSize(level);
    shoot(*screen, QStringLiteral("game_%1x%2").arg(board.rows).arg(board.cols) + suffix);
}

// An online game a few moves in: red played by taps, blue's moves arriving as the peer's.
void onlineInProgress(FakeScheduler &clock, QSize size, const QString &suffix)
{
    GameCenterManager manager(CellState::player1);
    manager.setCurrentlyPlaying(true);
    ScreenDriver screen(manager, size, identity(GameType::multiplayer), 8, 5, {}, language);
    clock.advance(2.3);
    for (int turn = 0; turn < 3; ++turn) {
        screen.play(*winningline::bestMove(screen.board()->state().position(), 1));
        manager.applyRemoteMove(
            CodableMove::from(winningline::computerCandidates(screen.board()->state().position()).back()));
    }
    settle(1800);
    shoot(screen, QStringLiteral("game_online") + suffix);
}

// The alert of an online game whose peer went away.
void disconnected(FakeScheduler &clock, QSize size, const QString &suffix)
{
    GameCenterManager manager(CellState::player1);
    manager.setCurrentlyPlaying(true);
    ScreenDriver screen(manager, size, identity(GameType::multiplayer), 8, 5, {}, language);
    clock.advance(2.3);
    manager.setConnectionLost(true);
    settle(900);
    shoot(screen, QStringLiteral("alert_disconnected") + suffix);
}

// Counts the frames drawn over two seconds of a 9x6 game in which moves and conversions happen.
void measureFrames(FakeScheduler &clock)
{
    GameCenterManager manager(CellState::player1);
    auto screen = openLevel(manager, QSize(390, 844), GameLevel::level1_7, 3);
    clock.advance(2.3);
    settle(1500);
    int frames = 0;
    QObject::connect(&screen->view, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    QElapsedTimer timer;
    timer.start();
    for (int turn = 0; turn < 4; ++turn) {
        screen->play(*winningline::bestMove(screen->board()->state().position(), 1));
        settle(250);
        clock.advance(2.0);
        settle(250);
    }
    std::printf("frames: %d in %lld ms (%.1f per second)\n", frames, timer.elapsed(),
        frames * 1000.0 / double(timer.elapsed()));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    registerApplicationFonts();
    const bool folderGiven = argc > 1 && !QString::fromLocal8Bit(argv[1]).startsWith(QLatin1String("--"));
    outputDir = QDir(folderGiven ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots/game"));
    QDir().mkpath(outputDir.absolutePath());
    QTemporaryDir settings;
    SettingsStore::useFile(settings.filePath(QStringLiteral("settings.ini")));
    SettingsStore::shared().setBool(settingskeys::music, true);
    SettingsStore::shared().setBool(settingskeys::sound, true);
    ScopedFakeScheduler clock;
    QuietFeedback quiet; // no sound device here

    if (app.arguments().contains(QStringLiteral("--frames"))) {
        measureFrames(*clock);
        return 0;
    }
    if (app.arguments().contains(QStringLiteral("--alerts"))) {
        AppLanguageManager english;
        language = &english;
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            disconnected(*clock, size,
                QStringLiteral("_%1x%2_system-%3").arg(size.width()).arg(size.height()).arg(SystemTexts().language()));
        }
        return failures == 0 ? 0 : 1;
    }
    QStringList languages { QStringLiteral("en") };
    const auto option = app.arguments().indexOf(QStringLiteral("--languages"));
    if (option > 0 && option + 1 < app.arguments().size())
        languages = app.arguments().at(option + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &code : std::as_const(languages)) {
        if (!AppLanguageManager::availableLanguages().contains(code)) {
            std::fprintf(stderr, "unknown language %s (one of %s)\n", qPrintable(code),
                qPrintable(AppLanguageManager::availableLanguages().join(QLatin1Char(','))));
            return 2;
        }
        AppLanguageManager manager;
        manager.setLanguage(code);
        language = &manager;
        for (const QSize size : { QSize(390, 844), QSize(375, 667) }) {
            const QString suffix = QStringLiteral("_%1x%2_%3").arg(size.width()).arg(size.height()).arg(code);
            playing(*clock, size, suffix);
            for (const GameLevel level : { GameLevel::level1_1, GameLevel::level2_1, GameLevel::level1_7 })
                inProgress(*clock, size, suffix, level);
            onlineInProgress(*clock, size, suffix);
            onlinePause(*clock, size, suffix);
            result(*clock, size, suffix, QStringLiteral("result_won"),
                [](const PieceCounts &counts) { return counts.player1 > counts.player2; });
            result(*clock, size, suffix, QStringLiteral("result_lost"),
                [](const PieceCounts &counts) { return counts.player1 < counts.player2; });
            result(*clock, size, suffix, QStringLiteral("result_draw"),
                [](const PieceCounts &counts) { return counts.player1 == counts.player2; });
            versusResult(*clock, size, suffix);
        }
        language = nullptr;
    }
    return failures == 0 ? 0 : 1;
}
