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
#include "support/FakeScheduler.h"
#include "tools/shots/ShotDriver.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

using shots::settle;

// One game on screen; the scenes that follow one another on it share it.
struct Game
{
    GameCenterManager manager { CellState::player1 };
    std::unique_ptr<ScreenDriver> screen;
};

class Scenes
{
public:
    Scenes(FakeScheduler &clock, AppLanguageManager &language)
        : m_clock(clock)
        , m_language(language)
    {
    }

    std::vector<shots::Scene> all();
    std::vector<shots::Scene> alerts();
    void measureFrames();

private:
    QQuickWindow *openLevel(QSize size, GameLevel level, quint64 seed);
    QQuickWindow *openOnline(QSize size);
    QQuickWindow *playUntilConversion();
    QQuickWindow *playResult(QSize size, const QString &name, const scriptedline::Goal &goal);
    ScreenDriver &screen() { return *m_game->screen; }
    Position position() { return screen().board()->state().position(); }

    FakeScheduler &m_clock;
    AppLanguageManager &m_language;
    std::unique_ptr<Game> m_game;
    Move m_selected {};
};

QQuickWindow *Scenes::openLevel(QSize size, GameLevel level, quint64 seed)
{
    m_game.reset();
    m_game = std::make_unique<Game>();
    m_game->manager.setCurrentLevel(rawValue(level));
    const BoardSize board = boardSize(level);
    const auto cells = obstacles(level);
    m_game->screen = std::make_unique<ScreenDriver>(m_game->manager, size, identity(GameType::ai), board.rows,
        board.cols, Board::toVariantList(std::vector<Cell>(cells.begin(), cells.end())), &m_language);
    if (!screen().game) {
        std::fprintf(stderr, "%s\n", qPrintable(screen().errors()));
        return nullptr;
    }
    screen().board()->setRandomSeed(seed);
    return &screen().view;
}

// An online game: red played by taps, blue's moves arriving as the peer's.
QQuickWindow *Scenes::openOnline(QSize size)
{
    m_game.reset();
    m_game = std::make_unique<Game>();
    m_game->manager.setCurrentlyPlaying(true);
    m_game->screen = std::make_unique<ScreenDriver>(
        m_game->manager, size, identity(GameType::multiplayer), 8, 5, QVariantList {}, &m_language);
    m_clock.advance(2.3);
    return &screen().view;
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

// Plays on until a move of red converts, and stops there, in mid-animation.
QQuickWindow *Scenes::playUntilConversion()
{
    for (int turn = 0; turn < 6; ++turn) {
        if (const auto move = convertingMove(position())) {
            screen().play(*move);
            return &screen().view;
        }
        screen().play(*winningline::bestMove(position(), 1));
        m_clock.advance(2.0);
        settle(100);
    }
    return nullptr;
}

QQuickWindow *Scenes::playResult(QSize size, const QString &name, const scriptedline::Goal &goal)
{
    const quint64 seed = 5;
    const BoardSize board = boardSize(GameLevel::level1_1);
    const auto line = scriptedline::find(board.rows, board.cols, {}, seed, goal);
    if (!line) {
        std::fprintf(stderr, "no line found for %s\n", qPrintable(name));
        return nullptr;
    }
    QQuickWindow *window = openLevel(size, GameLevel::level1_1, seed);
    m_clock.advance(2.3);
    for (const Move &move : *line) {
        screen().play(move);
        m_clock.advance(2.0);
    }
    m_clock.advance(1.0);
    return window;
}

std::vector<shots::Scene> Scenes::all()
{
    std::vector<shots::Scene> scenes = {
        { "countdown_%size_%language",
            [this](const shots::Pass &pass) {
                QQuickWindow *window = openLevel(pass.size, GameLevel::level1_7, 3);
                settle(1500);
                m_clock.advance(0.5);
                return window;
            },
            500 },
        { "selection_%size_%language",
            [this](const shots::Pass &) {
                m_clock.advance(1.8);
                for (int turn = 0; turn < 3; ++turn) {
                    screen().play(*winningline::bestMove(position(), 1));
                    m_clock.advance(2.0);
                }
                settle(1500);
                m_selected = *winningline::bestMove(position(), 1);
                screen().tapCell(int(m_selected.source.row), int(m_selected.source.col));
                return &screen().view;
            },
            1200, {}, true,
            [this] { screen().tapCell(int(m_selected.source.row), int(m_selected.source.col)); } },
        { "conversion_%size_%language", [this](const shots::Pass &) { return playUntilConversion(); }, 260 },
        { "pause_level_%size_%language",
            [this](const shots::Pass &) {
                m_clock.advance(2.0);
                settle(1200);
                screen().game->togglePause();
                return &screen().view;
            },
            900 },
        // The sound switched off by a tap on its word, then on again for the scenes that follow.
        { "pause_level_sound_off_%size_%language",
            [this](const shots::Pass &) {
                screen().tap(QStringLiteral("soundSwitchLabel"));
                return &screen().view;
            },
            700, {}, true, [this] { screen().tap(QStringLiteral("soundSwitchLabel")); } },
    };
    // A game a few moves in, the pieces at rest.
    for (const GameLevel level : { GameLevel::level1_1, GameLevel::level2_1, GameLevel::level1_7 }) {
        const BoardSize board = boardSize(level);
        scenes.push_back({ QStringLiteral("game_%1x%2_%size_%language").arg(board.rows).arg(board.cols),
            [this, level](const shots::Pass &pass) {
                QQuickWindow *window = openLevel(pass.size, level, 9);
                m_clock.advance(2.3);
                for (int turn = 0; turn < 3 && !screen().game->showWinMenu(); ++turn) {
                    screen().play(*winningline::bestMove(position(), 1));
                    m_clock.advance(2.0);
                }
                return window;
            },
            1800 });
    }
    scenes.push_back({ "game_online_%size_%language",
        [this](const shots::Pass &pass) {
            QQuickWindow *window = openOnline(pass.size);
            for (int turn = 0; turn < 3; ++turn) {
                screen().play(*winningline::bestMove(position(), 1));
                m_game->manager.applyRemoteMove(CodableMove::from(winningline::computerCandidates(position()).back()));
            }
            return window;
        },
        1800 });
    scenes.push_back({ "pause_online_%size_%language",
        [this](const shots::Pass &pass) {
            QQuickWindow *window = openOnline(pass.size);
            screen().play({ { 0, 0 }, { 1, 1 } });
            settle(800);
            screen().game->togglePause();
            return window;
        },
        900 });
    const std::pair<const char *, scriptedline::Goal> results[] = {
        { "result_won", [](const PieceCounts &counts) { return counts.player1 > counts.player2; } },
        { "result_lost", [](const PieceCounts &counts) { return counts.player1 < counts.player2; } },
        { "result_draw", [](const PieceCounts &counts) { return counts.player1 == counts.player2; } },
    };
    for (const auto &[name, goal] : results) {
        scenes.push_back({ QLatin1String(name) + QStringLiteral("_%size_%language"),
            [this, name = QString::fromLatin1(name), goal = goal](
                const shots::Pass &pass) { return playResult(pass.size, name, goal); },
            2200 });
    }
    scenes.push_back({ "result_versus_%size_%language",
        [this](const shots::Pass &pass) {
            QQuickWindow *window = openOnline(pass.size);
            for (int turn = 0; turn < 200 && !screen().game->showWinMenu(); ++turn) {
                if (m_game->manager.currentlyPlaying()) {
                    screen().play(*winningline::bestMove(position(), 1));
                } else {
                    const auto candidates = winningline::computerCandidates(position());
                    m_game->manager.applyRemoteMove(CodableMove::from(candidates.back()));
                }
            }
            m_clock.advance(1.0);
            return window;
        },
        2200 });
    return scenes;
}

// The alert of an online game whose peer went away, in the system's language.
std::vector<shots::Scene> Scenes::alerts()
{
    return { { QStringLiteral("alert_disconnected_%size_system-") + SystemTexts().language(),
        [this](const shots::Pass &pass) {
            QQuickWindow *window = openOnline(pass.size);
            m_game->manager.setConnectionLost(true);
            return window;
        },
        900, {}, false } };
}

// Counts the frames drawn over two seconds of a 9x6 game in which moves and conversions happen.
void Scenes::measureFrames()
{
    openLevel(QSize(390, 844), GameLevel::level1_7, 3);
    m_clock.advance(2.3);
    settle(1500);
    int frames = 0;
    QObject::connect(&screen().view, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    QElapsedTimer timer;
    timer.start();
    for (int turn = 0; turn < 4; ++turn) {
        screen().play(*winningline::bestMove(position(), 1));
        settle(250);
        m_clock.advance(2.0);
        settle(250);
    }
    std::printf("frames: %d in %lld ms (%.1f per second)\n", frames, timer.elapsed(),
        frames * 1000.0 / double(timer.elapsed()));
}

} // namespace

int main(int argc, char *argv[])
{
    shots::Driver driver(argc, argv,
        { .usage = QStringLiteral("[OUTPUT_DIR] [--languages en,de,zh-Hans] [--frames] [--alerts]"),
            .defaultDir = QStringLiteral("shots/game"),
            .flags = { QStringLiteral("--frames"), QStringLiteral("--alerts") } });
    SettingsStore::shared().setBool(settingskeys::music, true);
    SettingsStore::shared().setBool(settingskeys::sound, true);
    ScopedFakeScheduler clock;
    QuietFeedback quiet; // no sound device here
    Scenes scenes(*clock, driver.language());
    if (driver.has(QStringLiteral("--frames"))) {
        scenes.measureFrames();
        return 0;
    }
    return driver.run(driver.has(QStringLiteral("--alerts")) ? scenes.alerts() : scenes.all());
}
