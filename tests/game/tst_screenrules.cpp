// Table tests of the game screen's small rules.
#include "game/BoardInput.h"
#include "game/ColorFromHex.h"
#include "game/LevelProgress.h"
#include "game/PieceAnimation.h"
#include "game/ResultCardRules.h"
#include "game/ScreenRules.h"

#include <QTest>

using namespace screenrules;

// Table-driven Qt tests pin down the game screen's pure rules: board sizing and placement, the
// turn "eyes", side names and the time bar, hex colours, the winner, the shake curve, move
// targets, piece pictures, result cards and level progress after a win. Each rule is a free
// function or a static member called straight from a test slot with no window or running game, so
// every check is a plain input-to-output comparison. Paired `_data` slots build the rows that
// QFETCH reads back by column name. These three macros register the enums with the meta-type
// system so that they can be table columns.
Q_DECLARE_METATYPE(CellState)
Q_DECLARE_METATYPE(GameType)
Q_DECLARE_METATYPE(BarFill)

class ScreenRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Every expected side here equals the smaller of 0.9 × width / cols and 0.75 × height / rows:
    // for 390×844 with 4×3, 351 / 3 = 117 beats 633 / 4 = 158.25; for 1000×400, 300 / 4 = 75 beats
    // 900 / 3 = 300.
    void cellSide_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<double>("side");
        QTest::newRow("level 1 on 390x844: width decides") << 390.0 << 844.0 << 4 << 3 << 117.0;
        QTest::newRow("level 7 on 390x844: width decides") << 390.0 << 844.0 << 9 << 6 << 58.5;
        QTest::newRow("online 8x5 on 375x667") << 375.0 << 667.0 << 8 << 5 << 62.53125;
        QTest::newRow("wide area: height decides") << 1000.0 << 400.0 << 4 << 3 << 75.0;
        // A grid with zero rows and columns must give a side of 0 rather than divide by zero.
        QTest::newRow("no grid") << 390.0 << 844.0 << 0 << 0 << 0.0;
    }
    void cellSide()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(double, side);
        // QCOMPARE on doubles uses QTest's fuzzy comparison, so 62.53125 need not match to the
        // last bit.
        QCOMPARE(screenrules::cellSide(width, height, rows, cols), side);
    }

    // The board keeps its cells and its place centred under the bar where it fits, moves down clear
    // of the bar where it would reach it, and shrinks where the room is too short.
    void boardPlacement_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<double>("barBottom");
        QTest::addColumn<double>("decorationTop");
        QTest::addColumn<double>("decorationHeight");
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("top");
        // In both "fits, centred" rows the board's middle sits at 470: 236 + 4 × 117 / 2 and
        // 206.75 + 9 × 58.5 / 2.
        const QSizeF tall(390, 844);
        QTest::newRow("4x3 on 390x844: fits, centred")
            << tall << 4 << 3 << 197.0 << 739.0 << 150.0 << 117.0 << 236.0;
        QTest::newRow("9x6 on 390x844: fits, centred")
            << tall << 9 << 6 << 197.0 << 739.0 << 150.0 << 58.5 << 206.75;
        // Centred at 470, 8 × 70.2 = 561.6 would start at 189.2, above the bar's bottom at 197.
        // The expected top of 201, 4 past the bar, is the same in both rows where the board is
        // pushed down.
        QTest::newRow("8x5 on 390x844: moves down below the bar, same cells")
            << tall << 8 << 5 << 197.0 << 739.0 << 150.0 << 70.2 << 201.0;
        QTest::newRow("8x5 on 390x693: shrinks into the room down to the decoration's ground")
            << QSizeF(390, 693) << 8 << 5 << 197.0 << 588.0 << 150.0 << 58.625 << 201.0;
        // The decoration's top plus its height, about 732, passes the 667 edge. The side stays the
        // plain cellSide value of 667 × 0.75 / 8.
        QTest::newRow("online 8x5 on 375x667: the decoration lies below the edge")
            << QSizeF(375, 667) << 8 << 5 << 143.0 << 587.7692307692307 << 144.23076923076923 << 62.53125
            << 154.875;
    }
    void boardPlacement()
    {
        QFETCH(QSizeF, screen);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(double, barBottom);
        QFETCH(double, decorationTop);
        QFETCH(double, decorationHeight);
        QFETCH(double, side);
        QFETCH(double, top);
        const BoardPlacement placement = placeBoard(
            screen.width(), screen.height(), rows, cols, barBottom, decorationTop, decorationHeight);
        QCOMPARE(placement.side, side);
        QCOMPARE(placement.top, top);
    }

    // 667 is the largest compact height: 667.5 is already not compact, so the boundary is
    // inclusive at 667.
    void compactScreens()
    {
        QVERIFY(isCompactScreen(667));
        QVERIFY(isCompactScreen(568));
        QVERIFY(!isCompactScreen(667.5));
        QVERIFY(!isCompactScreen(844));
    }

    // Player one's eye opens when player1 is current and otherPlayerPlaying is false, or when
    // player2 is current and it is true. Player two's eye is the mirror of that, and a current
    // player of initial opens neither.
    void eyes_data()
    {
        QTest::addColumn<CellState>("currentPlayer");
        QTest::addColumn<bool>("otherPlayerPlaying");
        QTest::addColumn<bool>("playerOneOpen");
        QTest::addColumn<bool>("playerTwoOpen");
        QTest::newRow("on device, red to move") << CellState::player1 << false << true << false;
        QTest::newRow("on device, blue to move") << CellState::player2 << false << false << true;
        QTest::newRow("online red, own turn") << CellState::player1 << false << true << false;
        QTest::newRow("online red, opponent's turn") << CellState::player1 << true << false << true;
        QTest::newRow("online blue, own turn") << CellState::player2 << false << false << true;
        QTest::newRow("online blue, opponent's turn") << CellState::player2 << true << true << false;
        QTest::newRow("sides not assigned") << CellState::initial << false << false << false;
    }
    void eyes()
    {
        QFETCH(CellState, currentPlayer);
        QFETCH(bool, otherPlayerPlaying);
        QFETCH(bool, playerOneOpen);
        QFETCH(bool, playerTwoOpen);
        QCOMPARE(isPlayerOneTurnShown(currentPlayer, otherPlayerPlaying), playerOneOpen);
        QCOMPARE(isPlayerTwoTurnShown(currentPlayer, otherPlayerPlaying), playerTwoOpen);
    }

    void playerNames_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<qint64>("localPriority");
        QTest::addColumn<qint64>("opponentPriority");
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("blue");
        // The side with the higher priority gets red, whichever of local and opponent it is.
        QTest::newRow("local higher plays red") << "Ana"
                                                << "Bo" << qint64(9000) << qint64(12) << "Ana"
                                                << "Bo";
        QTest::newRow("local lower plays blue") << "Ana"
                                                << "Bo" << qint64(12) << qint64(9000) << "Bo"
                                                << "Ana";
        // Names are cut to their first eight characters, "Alexandrina" to "Alexandr".
        QTest::newRow("long names cut to eight") << "Alexandrina"
                                                 << "Bartholomew" << qint64(2) << qint64(1) << "Alexandr"
                                                 << "Bartholo";
        QTest::newRow("no opponent yet") << "Ana"
                                         << "" << qint64(40) << qint64(0) << "Ana"
                                         << "";
        // With equal priorities the expected result is the opponent on both sides. This row pins
        // that result as it stands.
        QTest::newRow("equal priorities show the opponent twice") << "Ana"
                                                                  << "Bo" << qint64(7) << qint64(7) << "Bo"
                                                                  << "Bo";
    }
    void playerNames()
    {
        QFETCH(QString, local);
        QFETCH(QString, opponent);
        QFETCH(qint64, localPriority);
        QFETCH(qint64, opponentPriority);
        QFETCH(QString, red);
        QFETCH(QString, blue);
        const SideNames names = sideNames(local, opponent, localPriority, opponentPriority);
        QCOMPARE(names.red, red);
        QCOMPARE(names.blue, blue);
    }

    // Only multiplayer reads curretlyPlaying: true shows the current player's colour and false
    // shows the other one. The ai and oneVone rows fill with the current player's colour whatever
    // the flag holds.
    void barColour_data()
    {
        QTest::addColumn<GameType>("gameType");
        QTest::addColumn<bool>("curretlyPlaying");
        QTest::addColumn<CellState>("currentPlayer");
        QTest::addColumn<BarFill>("fill");
        QTest::newRow("online, own turn, red")
            << GameType::multiplayer << true << CellState::player1 << BarFill::red;
        QTest::newRow("online, own turn, blue")
            << GameType::multiplayer << true << CellState::player2 << BarFill::blue;
        QTest::newRow("online, their turn, red")
            << GameType::multiplayer << false << CellState::player1 << BarFill::blue;
        QTest::newRow("online, their turn, blue")
            << GameType::multiplayer << false << CellState::player2 << BarFill::red;
        // Initial or empty as the current player leaves the bar unfilled in every game type.
        QTest::newRow("online, sides open")
            << GameType::multiplayer << true << CellState::initial << BarFill::none;
        QTest::newRow("computer, red to move") << GameType::ai << false << CellState::player1 << BarFill::red;
        QTest::newRow("computer, blue to move")
            << GameType::ai << true << CellState::player2 << BarFill::blue;
        QTest::newRow("one device, blue")
            << GameType::oneVone << false << CellState::player2 << BarFill::blue;
        QTest::newRow("computer, empty") << GameType::ai << false << CellState::empty << BarFill::none;
    }
    void barColour()
    {
        QFETCH(GameType, gameType);
        QFETCH(bool, curretlyPlaying);
        QFETCH(CellState, currentPlayer);
        QFETCH(BarFill, fill);
        QCOMPARE(timeBarFill(gameType, curretlyPlaying, currentPlayer), fill);
    }

    // The fill is width × remaining / total: 300 × 7 / 15 = 140. A total of 0 gives 0 instead of a
    // division by zero.
    void barWidth()
    {
        QCOMPARE(timeBarFillWidth(300, 15, 15), 300.0);
        QCOMPARE(timeBarFillWidth(300, 0, 15), 0.0);
        QCOMPARE(timeBarFillWidth(300, 7, 15), 140.0);
        QCOMPARE(timeBarFillWidth(300, 7, 0), 0.0);
    }

    // Six digits read as RGB with full alpha, and eight digits read as ARGB ("80" gives alpha
    // 128). Surrounding spaces, a leading '#' and a trailing ';' are tolerated, and lower-case
    // digits work too.
    void colorFromHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light blue") << "#B8DBFF" << QColor(184, 219, 255, 255);
        QTest::newRow("light pink") << "#FFD9CF" << QColor(255, 217, 207, 255);
        QTest::newRow("alpha first") << "80FF0000" << QColor(255, 0, 0, 128);
        QTest::newRow("lower case, padded") << "  #0a0b0c; " << QColor(10, 11, 12, 255);
        // A three-digit short form is not expanded: it gives opaque black, the same as empty or
        // unreadable text.
        QTest::newRow("three digits") << "#FFF" << QColor(0, 0, 0, 255);
        QTest::newRow("empty") << "" << QColor(0, 0, 0, 255);
        QTest::newRow("only punctuation") << "#!?" << QColor(0, 0, 0, 255);
        // Reading stops at 'G', so only "12" is taken. As a number, 0x12 fills the lowest byte,
        // which is blue, and the colour stays opaque.
        QTest::newRow("stops at the first non-digit") << "12G456" << QColor(0, 0, 0x12, 255);
    }
    void colorFromHex()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // The leading :: calls the global colorFromHex, not this slot of the same name.
        QCOMPARE(::colorFromHex(text), colour);
    }

    // The side with more pieces wins. Equal counts, including an empty board, are a draw.
    void winnerFromCounts()
    {
        QCOMPARE(winner(5, 2), CellState::player1);
        QCOMPARE(winner(2, 5), CellState::player2);
        QCOMPARE(winner(3, 3), CellState::draw);
        QCOMPARE(winner(0, 0), CellState::draw);
    }

    // Arguments as written are 10 and 3, then the progress through the shake. The samples require
    // rest at both ends, a peak of +10 at 1/6 and a trough of −10 at 1/2. A tolerance is used
    // because these come from floating-point arithmetic, where exact zeros are not guaranteed.
    void shake()
    {
        QVERIFY(qAbs(shakeOffset(10, 3, 0)) < 1e-9);
        QVERIFY(qAbs(shakeOffset(10, 3, 1)) < 1e-9);
        QVERIFY(qAbs(shakeOffset(10, 3, 1.0 / 6) - 10) < 1e-9);
        QVERIFY(qAbs(shakeOffset(10, 3, 0.5) + 10) < 1e-9);
    }

    void targets()
    {
        // The selection sits at the centre of a 7×7 board, so both rings of targets lie fully on
        // the board and the counts are not cut by edges.
        const std::optional<Cell> selection = Cell { 3, 3 };
        int clones = 0;
        int jumps = 0;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const bool clone = BoardInput::isCloneTarget(selection, r, c);
                const bool jump = BoardInput::isJumpTarget(selection, r, c);
                // No cell may be both a clone target and a jump target.
                QVERIFY(!(clone && jump));
                clones += clone;
                jumps += jump;
            }
        }
        // Clone targets are the 8 neighbours at distance 1. The distance-2 ring has 16 cells, and
        // the expected 12 excludes its 4 diagonal corners.
        QCOMPARE(clones, 8);
        QCOMPARE(jumps, 12);
        QVERIFY(!BoardInput::isJumpTarget(selection, 5, 5)); // the (2, 2) corner
        QVERIFY(!BoardInput::isCloneTarget(selection, 3, 3));
        // Without a selection, no cell is a target.
        QVERIFY(!BoardInput::isCloneTarget(std::nullopt, 3, 4));
        QVERIFY(!BoardInput::isJumpTarget(std::nullopt, 3, 5));
    }

    void pieceAnimations_data()
    {
        QTest::addColumn<CellState>("player");
        QTest::addColumn<bool>("selected");
        // The int column is turned into an optional CellState in pieceAnimations, since -1 is not
        // a state.
        QTest::addColumn<int>("pendingBy"); // -1 for none
        QTest::addColumn<bool>("everConverted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("conversion");
        QTest::newRow("red resting") << CellState::player1 << false << -1 << false << "redNonActiveAnimation"
                                     << false << false;
        QTest::newRow("red selected")
            << CellState::player1 << true << -1 << false << "redActiveAnimation" << true << false;
        QTest::newRow("blue resting")
            << CellState::player2 << false << -1 << false << "gemBlue-deselect" << false << false;
        QTest::newRow("blue selected")
            << CellState::player2 << true << -1 << false << "gemBlue-select" << true << false;
        QTest::newRow("empty") << CellState::empty << false << -1 << false << "" << false << false;
        // The conversion picture follows the pending converter, not the cell's state: pending 2
        // gives redToBlue and pending 1 gives blueToRed. Conversions are never fast.
        QTest::newRow("taken by blue")
            << CellState::player2 << false << 2 << true << "redToBlue" << false << true;
        QTest::newRow("taken by red")
            << CellState::player1 << false << 1 << true << "blueToRed" << false << true;
        // A pending conversion takes priority over selection: selected is ignored and fast stays
        // false.
        QTest::newRow("pending beats selection")
            << CellState::player1 << true << 1 << true << "blueToRed" << false << true;
        // A pending value of 3 matches neither conversion, so nothing is drawn and isConversion
        // stays false.
        QTest::newRow("odd converter draws nothing")
            << CellState::player1 << false << 3 << true << "" << false << false;
        QTest::newRow("converted once, red")
            << CellState::player1 << false << -1 << true << "redDefault" << false << false;
        QTest::newRow("converted once, blue")
            << CellState::player2 << false << -1 << true << "blueDefault" << false << false;
        // Selection outranks the conversion record: a selected piece shows the select picture and
        // plays fast even when everConverted is set.
        QTest::newRow("converted once, selected")
            << CellState::player2 << true << -1 << true << "gemBlue-select" << true << false;
        QTest::newRow("converted once, now empty")
            << CellState::empty << false << -1 << true << "" << false << false;
    }
    void pieceAnimations()
    {
        QFETCH(CellState, player);
        QFETCH(bool, selected);
        QFETCH(int, pendingBy);
        QFETCH(bool, everConverted);
        QFETCH(QString, name);
        QFETCH(bool, fast);
        QFETCH(bool, conversion);
        // The static_cast relies on the raw values used in the table (1, 2 and 3) being CellState
        // values.
        const std::optional<CellState> pending
            = pendingBy < 0 ? std::nullopt : std::optional<CellState>(static_cast<CellState>(pendingBy));
        const PieceAnimation animation = pieceAnimation(player, selected, pending, everConverted);
        QCOMPARE(animation.name, name);
        QCOMPARE(animation.fast, fast);
        QCOMPARE(animation.isConversion, conversion);
    }

    // What a cell shows at rest follows its state; the record of conversions only picks between
    // the two looks of the same side.
    void restingPictures_data()
    {
        QTest::addColumn<CellState>("state");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("everConverted");
        QTest::addColumn<QString>("name");
        // Each side lists its plain, once-converted and selected pictures. The loop expands every
        // side into four rows, 16 in total, named by the state's raw value, because addRow takes a
        // printf-style format.
        const struct
        {
            CellState state;
            QString plain, converted, selected;
        } sides[] = {
            { CellState::player1, "redNonActiveAnimation", "redDefault", "redActiveAnimation" },
            { CellState::player2, "gemBlue-deselect", "blueDefault", "gemBlue-select" },
            { CellState::empty, "", "", "" },
            { CellState::obstacle, "", "", "" },
        };
        for (const auto &side : sides) {
            const int value = rawValue(side.state);
            QTest::addRow("%d", value) << side.state << false << false << side.plain;
            QTest::addRow("%d converted", value) << side.state << false << true << side.converted;
            QTest::addRow("%d selected", value) << side.state << true << false << side.selected;
            // When selected, everConverted makes no difference: both selected rows expect the
            // selected picture.
            QTest::addRow("%d selected converted", value) << side.state << true << true << side.selected;
        }
    }
    void restingPictures()
    {
        QFETCH(CellState, state);
        QFETCH(bool, selected);
        QFETCH(bool, everConverted);
        QFETCH(QString, name);
        QCOMPARE(restingPicture(state, selected, everConverted).name, name);
    }

    void resultCards_data()
    {
        QTest::addColumn<bool>("levelCard");
        QTest::addColumn<CellState>("winner");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("animation");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("star");
        QTest::addColumn<QString>("label");
        // Level cards show the red guy, winning or failing, at width 200 with a star. Draws look
        // the same on both card types.
        QTest::newRow("level won") << true << CellState::player1 << "Red Guy Win" << true << 200.0 << true
                                   << "Winner";
        QTest::newRow("level lost") << true << CellState::player2 << "Red guy fail" << true << 200.0 << true
                                    << "ohLost";
        QTest::newRow("level draw") << true << CellState::draw << "drawFaces" << false << 266.01456 << true
                                    << "draw";
        // On a versus card, red's win is an animation at 250 without a star, while blue's is a
        // still picture at 138 with one.
        QTest::newRow("versus red") << false << CellState::player1 << "Red Guy Win" << true << 250.0 << false
                                    << "Winner";
        QTest::newRow("versus blue") << false << CellState::player2 << "blueWinner" << false << 138.0 << true
                                     << "Winner";
        QTest::newRow("versus draw") << false << CellState::draw << "drawFaces" << false << 266.01456 << true
                                     << "draw";
    }
    void resultCards()
    {
        QFETCH(bool, levelCard);
        QFETCH(CellState, winner);
        QFETCH(QString, picture);
        QFETCH(bool, animation);
        QFETCH(double, width);
        QFETCH(bool, star);
        QFETCH(QString, label);
        const ResultArt art = resultArt(levelCard, winner);
        QCOMPARE(art.picture, picture);
        QCOMPARE(art.isAnimation, animation);
        QCOMPARE(art.width, width);
        QCOMPARE(art.withStar, star);
        QCOMPARE(art.label, label);
    }

    void resultButtonsAndContinue()
    {
        // The comparison is of whole lists, so both the buttons and their order are part of the
        // rule.
        QCOMPARE(resultButtons(GameType::ai), QStringList({ "iconMap", "iconReplay" }));
        QCOMPARE(resultButtons(GameType::multiplayer), QStringList({ "iconHome" }));
        QCOMPARE(resultButtons(GameType::oneVone), QStringList({ "iconReplay", "iconHome" }));
        // Continue appears only in an ai game won by player1 and only when the third argument is
        // true. A loss, a draw or a multiplayer game hides it.
        QVERIFY(showsContinue(GameType::ai, CellState::player1, true));
        QVERIFY(!showsContinue(GameType::ai, CellState::player1, false)); // after the last level
        QVERIFY(!showsContinue(GameType::ai, CellState::player2, true));
        QVERIFY(!showsContinue(GameType::ai, CellState::draw, true));
        QVERIFY(!showsContinue(GameType::multiplayer, CellState::player1, true));
    }

    void progress_data()
    {
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("achieved");
        QTest::addColumn<int>("bundle");
        QTest::addColumn<int>("newAchieved");
        QTest::addColumn<int>("newBundle");
        // newCurrent of 0 stands for no current level. writtenAchieved and writtenBundle of 0 mean
        // nothing is written, matching the value_or(0) reads below.
        QTest::addColumn<int>("newCurrent"); // 0: none
        QTest::addColumn<int>("writtenAchieved"); // 0: nothing written
        QTest::addColumn<int>("writtenBundle");
        QTest::newRow("level 6, highest") << 6 << 6 << 1 << 7 << 1 << 7 << 7 << 0;
        // Winning 7 opens bundle 2 and winning 14 opens bundle 3, so the levels come in bundles of
        // seven.
        QTest::newRow("level 7 opens map 2") << 7 << 7 << 1 << 8 << 2 << 8 << 8 << 2;
        QTest::newRow("level 13 keeps map 2") << 13 << 13 << 2 << 14 << 2 << 14 << 14 << 2;
        QTest::newRow("level 14 opens map 3") << 14 << 14 << 2 << 15 << 3 << 15 << 15 << 3;
        // At the final level, 21, the achieved level stays 21 and there is no current level. Only
        // the bundle is written.
        QTest::newRow("last level") << 21 << 21 << 3 << 21 << 3 << 0 << 0 << 3;
        // Winning a level below the achieved one moves the current level to the next one, 4, and
        // writes nothing.
        QTest::newRow("older level") << 3 << 9 << 2 << 9 << 2 << 4 << 0 << 0;
        // Replaying a level after its win leaves the record as it is and makes the already
        // achieved 7 current.
        QTest::newRow("replayed level after its win") << 6 << 7 << 1 << 7 << 1 << 7 << 0 << 0;
    }
    void progress()
    {
        QFETCH(int, won);
        QFETCH(int, achieved);
        QFETCH(int, bundle);
        QFETCH(int, newAchieved);
        QFETCH(int, newBundle);
        QFETCH(int, newCurrent);
        QFETCH(int, writtenAchieved);
        QFETCH(int, writtenBundle);
        // The optionals from gameLevelFromRaw and gameLevelBundleFromRaw are dereferenced without
        // a check, so every raw value in the table must name an existing level or bundle.
        const LevelProgress progress = progressAfterWin(
            *gameLevelFromRaw(won), *gameLevelFromRaw(achieved), *gameLevelBundleFromRaw(bundle));
        QCOMPARE(rawValue(progress.achievedLevel), newAchieved);
        QCOMPARE(rawValue(progress.currentBundle), newBundle);
        QCOMPARE(progress.currentLevel ? rawValue(*progress.currentLevel) : 0, newCurrent);
        QCOMPARE(progress.writtenAchievedLevel.value_or(0), writtenAchieved);
        QCOMPARE(progress.writtenBundle.value_or(0), writtenBundle);
    }
};

// QTEST_GUILESS_MAIN starts a QCoreApplication, which is enough because none of these rules opens
// a window.
QTEST_GUILESS_MAIN(ScreenRulesTest)
#include "tst_screenrules.moc"
