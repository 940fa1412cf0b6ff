/*
 * Checks the level map rules as plain functions, with no window: the face, number and enabled
 * state of a level button for a given achieved level, and where the seven buttons sit on a map of
 * a given size. Data rows feed each rule; the road test turns each button centre back into the
 * 1000 by 1200 canvas of the map pictures and requires it near its road spot.
 */
#include "menu/LevelMapRules.h"

#include <QTest>

#include <cmath>

using levelmap::ButtonFace;

// Lets ButtonFace be a QTest column type and a QFETCH type.
Q_DECLARE_METATYPE(ButtonFace)

// The button face rule and the buttons' places on a map.
class LevelMapRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void faceAndNumber_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("achieved");
        QTest::addColumn<ButtonFace>("face");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("enabled");
        // Level is global, 1 to 21; the number is its place on its map, so level 8 shows 1 and 14
        // shows 7. By these rows a level below the achieved one is passed, the achieved one is
        // current, and one above it is locked and disabled.
        QTest::newRow("fresh: first level") << 1 << 1 << ButtonFace::current << 1 << true;
        QTest::newRow("fresh: second level") << 2 << 1 << ButtonFace::locked << 2 << false;
        QTest::newRow("passed") << 6 << 7 << ButtonFace::passed << 6 << true;
        QTest::newRow("seventh of map one") << 7 << 7 << ButtonFace::current << 7 << true;
        QTest::newRow("first of map two") << 8 << 8 << ButtonFace::current << 1 << true;
        QTest::newRow("seventh of map two") << 14 << 8 << ButtonFace::locked << 7 << false;
        QTest::newRow("first of map three, passed") << 15 << 21 << ButtonFace::passed << 1 << true;
        QTest::newRow("last level") << 21 << 21 << ButtonFace::current << 7 << true;
    }

    void faceAndNumber()
    {
        QFETCH(int, level);
        QFETCH(int, achieved);
        QFETCH(ButtonFace, face);
        QFETCH(int, number);
        QFETCH(bool, enabled);
        QCOMPARE(levelmap::buttonFace(level, achieved), face);
        QCOMPARE(levelmap::shownNumber(level), number);
        QCOMPARE(levelmap::isButtonEnabled(level, achieved), enabled);
    }

    void offsetsFollowTheMapsSize_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("offset");
        // On a 1000 by 1200 map.
        QTest::newRow("1") << 1 << QPointF(250, 1200 / 1.35);
        QTest::newRow("2") << 2 << QPointF(1000 / 2.7, 1200 / 2.13);
        QTest::newRow("3") << 3 << QPointF(500, 1200 / 3.9);
        QTest::newRow("4") << 4 << QPointF(625, -1200 / 90.0);
        QTest::newRow("5") << 5 << QPointF(1000 / 2.2, -1200 / 3.8);
        QTest::newRow("6") << 6 << QPointF(1000 / 3.6, -1200 / 2.05);
        QTest::newRow("7") << 7 << QPointF(1000 / 7.3, -1200 / 1.3);
        QTest::newRow("no button 0") << 0 << QPointF();
        QTest::newRow("no button 8") << 8 << QPointF();
    }

    void offsetsFollowTheMapsSize()
    {
        QFETCH(int, index);
        QFETCH(QPointF, offset);
        const QPointF actual = levelmap::buttonOffset(index, QSizeF(1000, 1200));
        // Both sides are shifted by 1 because qFuzzyCompare cannot compare against zero, which the
        // null-point rows need.
        QVERIFY2(
            qFuzzyCompare(actual.x() + 1, offset.x() + 1) && qFuzzyCompare(actual.y() + 1, offset.y() + 1),
            qPrintable(QStringLiteral("(%1, %2)").arg(actual.x()).arg(actual.y())));
    }

    // The maps' roads are drawn through these spots (in points of a 390-point screen's map); the
    // buttons must stay on them at both phone widths.
    void buttonsFallOnTheRoadsSpots_data()
    {
        QTest::addColumn<double>("screenWidth");
        QTest::newRow("390") << 390.0;
        QTest::newRow("375") << 375.0;
    }

    void buttonsFallOnTheRoadsSpots()
    {
        QFETCH(double, screenWidth);
        // Road spots on the 1000 by 1200 canvas of the map pictures.
        const QPointF spots[] = { { 329, 968 }, { 449, 822 }, { 579, 746 }, { 704, 604 }, { 533, 481 },
            { 357, 391 }, { 216, 233 } };
        // The map takes mapWidthShare of the screen's width, and its height is 1.2 times that, the
        // same proportion as the 1000 by 1200 canvas.
        const double width = levelmap::mapWidthShare * screenWidth;
        const QSizeF map(width, width * 1.2);
        for (int index = 1; index <= 7; ++index) {
            const QPointF centre = levelmap::buttonCentre(index, screenWidth, map);
            // Scales the centre back to canvas units, so both screen widths are checked against
            // one set of spots.
            const QPointF onCanvas(centre.x() * 1000 / map.width(), centre.y() * 1200 / map.height());
            const QPointF miss = onCanvas - spots[index - 1];
            // The road is about 80 canvas units wide.
            QVERIFY2(std::hypot(miss.x(), miss.y()) < 12,
                qPrintable(
                    QStringLiteral("button %1 at (%2, %3)").arg(index).arg(onCanvas.x()).arg(onCanvas.y())));
        }
    }
};

// No GUI application is needed, since every rule tested here is a plain function.
QTEST_GUILESS_MAIN(LevelMapRulesTest)
#include "tst_levelmaprules.moc"
