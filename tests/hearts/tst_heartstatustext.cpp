#include "hearts/HeartStatusText.h"
#include "hearts/SentenceCase.h"

#include <QTest>

// The sentence case of the pop-up's title and the title built from it.
class HeartStatusTextTest : public QObject
{
    Q_OBJECT

private slots:
    void sentenceCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("the key itself") << "HEARTS"
                                        << "Hearts";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one character") << "k"
                                       << "K";
        QTest::newRow("mixed case, every later letter lowered") << "hEaRtS AnD LiVeS"
                                                                << "Hearts and lives";
        QTest::newRow("accented capital") << u"ÇOK"_qs << u"Çok"_qs;
        QTest::newRow("ligature") << u"CŒURS"_qs << u"Cœurs"_qs;
        // A combining accent belongs to the letter before it and is not split off.
        QTest::newRow("combining mark") << u"e\u0301TAT"_qs << u"E\u0301tat"_qs;
        // A character outside the basic plane is two code units; it must stay whole.
        QTest::newRow("surrogate pair") << u"\U00010428X"_qs << u"\U00010400x"_qs;
        QTest::newRow("no letters") << u"爱心"_qs << u"爱心"_qs;
        QTest::newRow("leading blank") << " HEARTS"
                                       << " hearts";
    }

    void sentenceCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::sentenceCase(text), expected);
    }

    void title_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("English") << "en" << u"∞ Hearts"_qs;
        QTest::newRow("French") << "fr" << u"∞ Cœurs"_qs;
        QTest::newRow("Chinese") << "zh-Hans" << u"∞ 爱心"_qs;
        // Without a table the key shows, still in sentence case.
        QTest::newRow("language without a table") << "xx" << u"∞ Hearts"_qs;
        QTest::newRow("no language") << "" << u"∞ Hearts"_qs;
    }

    void title()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(HeartStatusText::title(language), expected);
    }
};

QTEST_GUILESS_MAIN(HeartStatusTextTest)
#include "tst_heartstatustext.moc"
