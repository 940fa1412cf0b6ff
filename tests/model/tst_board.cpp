/*
 * Tests Board as a Qt list model and as a QObject that QML reads. Each test builds a board,
 * attaches QSignalSpy objects, and then plays a move, a computer move, a tutorial step, a copy or
 * a reset. It then checks which model rows dataChanged covered, which signals fired, and in what
 * order. The two helpers turn dataChanged spans into plain row numbers and build the row/col maps
 * that conversion lists are compared with. The last test loads a QML snippet that imports Vellmoor
 * to confirm the enums, properties and invokables reach QML.
 */
#include "model/Board.h"
#include "support/ConsoleCapture.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

namespace {

// The model rows a list of dataChanged emissions covered, in order.
QList<int> changedRows(const QSignalSpy &spy)
{
    // Each emission's first two arguments are the top-left and bottom-right indexes, and the span
    // between them is inclusive. One emission from row 7 to row 9 would add 7, 8 and 9, while two
    // emissions for rows 7 and 9 add just 7 and 9.
    QList<int> rows;
    for (const auto &args : spy) {
        const auto from = args.at(0).value<QModelIndex>().row();
        const auto to = args.at(1).value<QModelIndex>().row();
        for (int row = from; row <= to; ++row)
            rows << row;
    }
    return rows;
}

QVariantMap cell(int row, int col)
{
    // The keys "row" and "col" are the shape used by convertedCells and by moveMade's conversion
    // list, so whole entries can be compared with QCOMPARE.
    return { { "row", row }, { "col", col } };
}

} // namespace

class BoardTest : public QObject
{
    Q_OBJECT

private slots:
    void modelHasOneRowPerCell()
    {
        // The obstacle list holds a single cell, (1,2), on an 8x5 board, so rowCount is 8*5 = 40.
        Board board(8, 5, GameType::ai, { { 1, 2 } });
        QCOMPARE(board.rowCount(), 40);
        QCOMPARE(board.rows(), 8);
        QCOMPARE(board.cols(), 5);
        // Cells are numbered row by row with 5 columns, so index 35 is 35/5 = row 7 and 35%5 =
        // column 0. Index 7 is row 1, column 2, which is the obstacle.
        const QModelIndex bottomLeft = board.index(35);
        QCOMPARE(board.data(bottomLeft, Board::RowRole).toInt(), 7);
        QCOMPARE(board.data(bottomLeft, Board::ColRole).toInt(), 0);
        QCOMPARE(board.data(bottomLeft, Board::CellStateRole).toInt(), int(CellStateQml::Player2));
        QCOMPARE(board.data(board.index(7), Board::CellStateRole).toInt(), int(CellStateQml::Obstacle));
        QCOMPARE(board.roleNames().value(Board::CellStateRole), QByteArray("cellState"));
        QCOMPARE(board.property("gameType").toInt(), int(GameTypeQml::Ai));
        QCOMPARE(board.property("player1Count").toInt(), 2);
    }

    void moveRefreshesExactlyTheChangedCells()
    {
        // Blue's first move lands on (1,2), which sits next to (2,1). Red's jump to (2,1) can then
        // convert that piece.
        Board board(8, 5, GameType::oneVone, {});
        board.makeMove(0, 4, 1, 2, CellState::player2); // blue jumps next to where red will land
        QSignalSpy data(&board, &QAbstractItemModel::dataChanged);
        QSignalSpy moves(&board, &Board::moveMade);
        QSignalSpy pieces(&board, &Board::piecesChanged);
        QSignalSpy over(&board, &Board::gameOverChanged);

        const auto converted = board.makeMove(0, 0, 2, 1, CellState::player1); // a jump
        QCOMPARE(converted, (std::vector<Cell> { { 1, 2 } }));
        // (0,0) emptied, (1,2) converted, (2,1) taken.
        QCOMPARE(changedRows(data), (QList<int> { 0, 7, 11 }));
        QCOMPARE(moves.count(), 1);
        const auto args = moves.takeFirst();
        QCOMPARE(args.at(0).toInt(), 0);
        QCOMPARE(args.at(3).toInt(), 1);
        QCOMPARE(args.at(4).toInt(), int(CellStateQml::Player1));
        // Argument 5 is true for this jump from (0,0) to (2,1).
        QCOMPARE(args.at(5).toBool(), true);
        QCOMPARE(pieces.count(), 1);
        QCOMPARE(over.count(), 0);
    }

    void moveReportsConversionsAndTheEndOfTheGame()
    {
        // On a 4x3 board the rows are row*3+col. The first clone converts (0,2), which leaves
        // (3,0) as blue's only piece.
        Board board(4, 3, GameType::ai, {});
        board.makeMove(0, 0, 0, 1, CellState::player1); // converts (0,2)
        QSignalSpy data(&board, &QAbstractItemModel::dataChanged);
        QSignalSpy moves(&board, &Board::moveMade);
        QSignalSpy over(&board, &Board::gameOverChanged);
        QSignalSpy pieces(&board, &Board::piecesChanged);
        QList<QString> order;
        connect(&board, &Board::moveMade, this, [&] { order << "move"; });
        connect(&board, &Board::gameOverChanged, this, [&] { order << "over"; });

        board.makeMove(3, 2, 2, 1, CellState::player1); // a clone converting (3,0), the last blue piece
        QVERIFY(board.gameOver());
        QCOMPARE(over.count(), 1);
        QCOMPARE(pieces.count(), 1);
        // A clone keeps its source cell, so only the target (2,1) = 7 and the converted (3,0) = 9
        // change.
        QCOMPARE(changedRows(data), (QList<int> { 7, 9 })); // (2,1), (3,0)
        QCOMPARE(moves.first().at(6).toList(), (QVariantList { cell(3, 0) }));
        // moveMade fires before gameOverChanged, so a listener of moveMade still sees the old
        // gameOver value.
        QCOMPARE(order, (QList<QString> { "move", "over" }));

        // The reset is one model reset; gameOver keeps its value until the next move.
        QSignalSpy reset(&board, &Board::boardReset);
        QSignalSpy modelReset(&board, &QAbstractItemModel::modelReset);
        // resetBoard emits boardReset and one modelReset but does not emit gameOverChanged. The
        // old true value stays until the next move, which emits gameOverChanged again and clears
        // it.
        board.resetBoard();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(modelReset.count(), 1);
        QCOMPARE(over.count(), 1);
        QVERIFY(board.gameOver());
        board.makeMove(0, 0, 1, 0, CellState::player1);
        QCOMPARE(over.count(), 2);
        QVERIFY(!board.gameOver());
    }

    void ignoredMovePublishesNothing()
    {
        Board board(8, 5, GameType::multiplayer, {});
        QSignalSpy data(&board, &QAbstractItemModel::dataChanged);
        QSignalSpy moves(&board, &Board::moveMade);
        // A target outside the 8x5 board and a source row of 99 are both ignored. Each returns an
        // empty conversion list and emits no signals.
        QVERIFY(board.makeMove(0, 0, -1, 9, CellState::player1).empty());
        QVERIFY(board.makeMove(99, 0, 1, 1, CellState::player1).empty());
        QCOMPARE(data.count(), 0);
        QCOMPARE(moves.count(), 0);
    }

    void computerMovePublishesOrSaysWhyNot()
    {
        Board board(8, 5, GameType::ai, {});
        // A fixed seed makes the computer's choice the same on every run.
        board.setRandomSeed(3);
        QSignalSpy moves(&board, &Board::moveMade);
        const auto converted = board.aiMove();
        QVERIFY(converted.has_value());
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().at(4).toInt(), int(CellStateQml::Player2));
        QCOMPARE(board.pieceCounts().player2, 3); // a clone: the best gain on an open board

        // Every empty-able neighbour and jump target of both pieces is an obstacle or the other
        // piece, so blue has no legal move. aiMove returns nullopt and prints the captured
        // message.
        BoardState walled
            = BoardState::fromCells({ { CellState::player2, CellState::obstacle, CellState::obstacle },
                                        { CellState::obstacle, CellState::obstacle, CellState::obstacle },
                                        { CellState::obstacle, CellState::obstacle, CellState::player1 } },
                GameType::ai);
        Board stuck(walled);
        ConsoleCapture console;
        QSignalSpy stuckMoves(&stuck, &Board::moveMade);
        QVERIFY(!stuck.aiMove().has_value());
        QCOMPARE(console.lines(), QStringList { "No valid move found for AI player." });
        QCOMPARE(stuckMoves.count(), 0);
    }

    void tutorialPublishesItsStepsAndConversions()
    {
        Board board(7, 5, GameType::tutorial, {});
        QSignalSpy reset(&board, &Board::boardReset);
        QSignalSpy step(&board, &Board::tutorialStepChanged);
        // setupTutorial rebuilds the board and emits boardReset and tutorialStepChanged once each.
        board.setupTutorial(TutorialStep::complextConvert);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(step.count(), 1);
        QCOMPARE(board.property("tutorialStep").toInt(), int(TutorialStepQml::ComplextConvert));

        QSignalSpy converted(&board, &Board::convertedCellsChanged);
        QSignalSpy moves(&board, &Board::moveMade);
        // The tutorial jump from (3,1) to (1,2) converts six cells. The convertedCells property
        // and moveMade's argument 6 carry the same six, starting with (0,1).
        QVERIFY(board.tutorialConvert(3, 1, 1, 2));
        QCOMPARE(converted.count(), 1);
        QCOMPARE(board.property("convertedCells").toList().size(), 6);
        QCOMPARE(board.property("convertedCells").toList().first(), QVariant(cell(0, 1)));
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().at(6).toList().size(), 6);
        QCOMPARE(moves.first().at(5).toBool(), true);

        // Clearing emits convertedCellsChanged a second time and leaves the list empty. moveMade's
        // own list is not affected.
        board.clearConvertedCells();
        QCOMPARE(converted.count(), 2);
        QVERIFY(board.property("convertedCells").toList().isEmpty());

        // A rejected check plays nothing and publishes nothing.
        board.setupTutorial(TutorialStep::clonePiece);
        QSignalSpy data(&board, &QAbstractItemModel::dataChanged);
        // tutorialClone returns false for this move on the clonePiece step, and the board stays
        // untouched.
        QVERIFY(!board.tutorialClone(3, 2, 1, 2));
        QCOMPARE(data.count(), 0);
    }

    void copyIsIndependent()
    {
        Board board(8, 5, GameType::ai, { { 2, 1 } });
        // copy() returns a separate board. Moves on it emit nothing on the original and leave its
        // cells as they were, while the copy keeps the original's obstacle list.
        const auto copy = board.copy();
        QSignalSpy data(&board, &QAbstractItemModel::dataChanged);
        copy->makeMove(0, 0, 1, 1, CellState::player1);
        QCOMPARE(data.count(), 0);
        QCOMPARE(board.cellAt(1, 1), CellState::empty);
        QCOMPARE(copy->obstacles(), (std::vector<Cell> { { 2, 1 } }));
    }

    void invokablesForQml()
    {
        Board board(8, 5, GameType::ai, {});
        // The invokables take the player as an int from the QML enum. 42 is not a CellStateQml
        // value, so isValidMove rejects it.
        QVERIFY(board.isValidMove(0, 0, 1, 1, int(CellStateQml::Player1)));
        QVERIFY(!board.isValidMove(0, 0, 1, 1, 42));
        QVERIFY(board.canMove(0, 4, int(CellStateQml::Player2)));
        QVERIFY(board.hasValidMoves(int(CellStateQml::Player1)));
        // (7,4) is the corner opposite red's starting corner (0,0).
        QCOMPARE(board.cellStateAt(7, 4), int(CellStateQml::Player1));
        // targetsFrom returns cell maps in the same row/col shape that cell() builds, and the
        // first one is the clone target (1,0).
        const QVariantList targets = board.targetsFrom(0, 0);
        QCOMPARE(targets.size(), 7); // 3 clones and 4 jumps from a corner
        QCOMPARE(targets.first(), QVariant(cell(1, 0)));
    }

    void enumsAndBoardAreVisibleToQml()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // Each property that reads board is guarded with a null check. This keeps the bindings
        // from failing before the initial property is set.
        component.setData(
            "import QtQuick\nimport Vellmoor\nQtObject {\n"
            "  property var board\n"
            "  property int red: CellState.Player1\n"
            "  property int wall: CellState.Obstacle\n"
            "  property int kind: GameType.Tutorial\n"
            "  property bool cornerIsRed: board ? board.cellStateAt(0, 0) === CellState.Player1 : false\n"
            "  property bool over: board ? board.gameOver : true\n"
            "}",
            QUrl());
        Board board(8, 5, GameType::tutorial, {});
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({ { "board", QVariant::fromValue(&board) } }));
        QVERIFY2(object, qPrintable(component.errorString()));
        // These are the integer values the QML enums expose: CellState.Player1 is 1,
        // CellState.Obstacle is 5 and GameType.Tutorial is 4.
        QCOMPARE(object->property("red").toInt(), 1);
        QCOMPARE(object->property("wall").toInt(), 5);
        QCOMPARE(object->property("kind").toInt(), 4);
        QVERIFY(object->property("cornerIsRed").toBool());
        QVERIFY(!object->property("over").toBool());
    }
};

VELLMOOR_QML_TEST_MAIN(BoardTest)
#include "tst_board.moc"
