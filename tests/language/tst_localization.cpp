/*
 * Checks the translation tables in the source tree against the running lookup. initTestCase reads
 * every <code>.lproj/Localizable.ts and keys.txt once. Later tests compare those tables with the
 * offered languages, with each other, with the reference list and with what localized() returns.
 * They also scan the code folders so that each key named there is present in English. The last
 * test pins down which source forms the key scanner counts.
 */
#include "KeyScanner.h"
#include "StringTableFile.h"
#include "services/language/AppLanguageManager.h"
#include "services/language/Localized.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The bundled string tables: lookup and fallback, the tables agreeing with each other and with
// the reference key list, and every key the code names being present in English.
namespace {
// VELLMOOR_SOURCE_DIR comes from the build as a string literal, so the tests read the checked-in
// files.
const QString sourceRoot = QStringLiteral(VELLMOOR_SOURCE_DIR);
const QString tableRoot = sourceRoot + QStringLiteral("/resources/localization");

// Takes the list by value and sorts the copy, so callers can compare lists whose order does not
// matter.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The folders of the application's own code, as the top-level build lists them.
QStringList codeFolders()
{
    // The fixed list is the base, so the scan still has folders when CMakeLists.txt cannot be read
    // or lacks the set() call.
    QStringList folders = { QStringLiteral("app"), QStringLiteral("services"), QStringLiteral("ui"),
        QStringLiteral("match"), QStringLiteral("hearts"), QStringLiteral("game"), QStringLiteral("menu"),
        QStringLiteral("engine"), QStringLiteral("platform") };
    QFile cmake(sourceRoot + QStringLiteral("/CMakeLists.txt"));
    if (cmake.open(QIODevice::ReadOnly)) {
        // Captures everything between "set(VELLMOOR_MODULE_DIRS" and the first closing
        // parenthesis, later split on any whitespace, line breaks included.
        static const QRegularExpression listed(QStringLiteral(R"(set\(VELLMOOR_MODULE_DIRS\s+([^)]*)\))"));
        const auto match = listed.match(QString::fromUtf8(cmake.readAll()));
        if (match.hasMatch())
            folders
                += match.captured(1).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    }
    folders.removeDuplicates();
    // resources is dropped even when listed, and so is any listed folder that does not exist, so
    // keysUnder only walks real folders.
    folders.removeIf([](const QString &folder) {
        return folder == QLatin1String("resources") || !QDir(sourceRoot).exists(folder);
    });
    return folders;
}

QStringList placeholders(const QString &text)
{
    // Matches %1, %L1 and %n. The result is sorted, so "%2 of %1" and "%1 of %2" both give "%1
    // %2": reordering passes, while a dropped or extra placeholder does not.
    static const QRegularExpression pattern(QStringLiteral(R"(%L?\d+|%n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    return sorted(found);
}
} // namespace

class LocalizationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_tables = readStringTables(tableRoot);
        m_keys = readKeyList(tableRoot + QStringLiteral("/keys.txt"));
        // A failure in initTestCase stops the whole run, since the later comparisons need English
        // and the key list.
        QVERIFY2(m_tables.contains(QStringLiteral("en")), "no English table");
        QVERIFY2(!m_keys.isEmpty(), "no reference key list");
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english") << "VERSUS_AI"
                                 << "en"
                                 << "Play vs AI";
        QTest::newRow("german") << "NEXT"
                                << "de"
                                << "Weiter";
        QTest::newRow("chinese") << "HEARTS"
                                 << "zh-Hans"
                                 << "爱心";
        QTest::newRow("unknown language") << "NEXT"
                                          << "xx"
                                          << "NEXT";
        QTest::newRow("empty language") << "NEXT"
                                        << ""
                                        << "NEXT";
        // Codes are matched exactly: "DE" and a path-like code find no table and give the key
        // back.
        QTest::newRow("code case matters") << "NEXT"
                                           << "DE"
                                           << "NEXT";
        QTest::newRow("path in code") << "NEXT"
                                      << "../localization/de"
                                      << "NEXT";
        QTest::newRow("key missing from table") << "NOT_A_KEY"
                                                << "fr"
                                                << "NOT_A_KEY";
        QTest::newRow("empty key") << ""
                                   << "en"
                                   << "";
        QTest::newRow("lower-case key is another key") << "next"
                                                       << "en"
                                                       << "next";
    }

    void lookup()
    {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(localized(key, language), expected);
        // Asked again, the cached table gives the same answer.
        QCOMPARE(localized(key, language), expected);
    }

    void everyOfferedLanguageHasATableAndNoOther()
    {
        // Both sides are sorted, so this compares the set of codes, not the order
        // availableLanguages returns.
        QCOMPARE(sorted(m_tables.keys()), sorted(AppLanguageManager::availableLanguages()));
    }

    void tablesAreWellFormed()
    {
        QStringList problems;
        for (const StringTableFile &table : std::as_const(m_tables))
            problems += table.problems;
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void everyTableHoldsExactlyTheListedKeys()
    {
        // keys.txt must not list a key twice; otherwise the list and its set differ in size.
        QCOMPARE(m_keys.size(), QSet<QString>(m_keys.cbegin(), m_keys.cend()).size());
        QStringList problems;
        const QSet<QString> listed(m_keys.cbegin(), m_keys.cend());
        for (const StringTableFile &table : std::as_const(m_tables)) {
            const QStringList present = table.texts.keys();
            const QSet<QString> has(present.cbegin(), present.cend());
            // listed - has is what a table lacks, and has - listed is what it holds beyond
            // keys.txt; both are reported for each table.
            for (const QString &key : listed - has)
                problems << QStringLiteral("%1 lacks %2").arg(table.language, key);
            for (const QString &key : has - listed)
                problems
                    << QStringLiteral("%1 has %2, which keys.txt does not list").arg(table.language, key);
        }
        // Sorted so that the failure message is stable from run to run.
        problems.sort();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void placeholdersAgreeAcrossLanguages()
    {
        QStringList problems;
        const StringTableFile &english = m_tables.value(QStringLiteral("en"));
        for (const StringTableFile &table : std::as_const(m_tables)) {
            for (auto it = table.texts.cbegin(); it != table.texts.cend(); ++it) {
                // A key absent from English yields an empty string and so no placeholders; English
                // compared with itself always agrees.
                const QStringList expected = placeholders(english.texts.value(it.key()));
                if (placeholders(it.value()) != expected)
                    problems << QStringLiteral("%1 %2 should take %3")
                                    .arg(table.language, it.key(), expected.join(' '));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Catches a table that was edited but not rebuilt into the resources, or dropped on the way.
    void bundledTablesGiveTheWrittenTexts()
    {
        // Each finished entry of each table goes through the running lookup, e.g. NEXT in de must
        // give Weiter.
        for (const StringTableFile &table : std::as_const(m_tables))
            for (auto it = table.texts.cbegin(); it != table.texts.cend(); ++it)
                QCOMPARE(localized(it.key(), table.language), it.value());
    }

    void everyKeyNamedInCodeIsInEnglish()
    {
        const QStringList folders = codeFolders();
        // Guards against a source root where no folders were found, in which case the scan would
        // find no keys and pass.
        QVERIFY(folders.contains(QStringLiteral("services")));
        const auto used = KeyScanner::keysUnder(sourceRoot, folders);
        const StringTableFile &english = m_tables.value(QStringLiteral("en"));
        QStringList problems;
        for (auto it = used.cbegin(); it != used.cend(); ++it) {
            // Only English must hold every key the code names; the other tables are held to
            // keys.txt by everyTableHoldsExactlyTheListedKeys.
            if (!english.texts.contains(it.key()))
                problems
                    << QStringLiteral("%1 (used in %2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
        }
        QVERIFY2(problems.isEmpty(),
            qPrintable(QStringLiteral("keys missing from the English table:\n") + problems.join('\n')));
    }

    void scannerFindsKeysInTheDocumentedForms_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("c++ lookup") << R"(label = localized("VERSUS_AI", language);)"
                                    << QStringList { "VERSUS_AI" };
        QTest::newRow("string literal macro")
            << R"(localized(QStringLiteral("RATE_US"), lang))" << QStringList { "RATE_US" };
        QTest::newRow("utf-16 literal")
            << R"(localized(u"RESET_GAME_2"_s, lang))" << QStringList { "RESET_GAME_2" };
        QTest::newRow("method and line break")
            << "manager.localized(\n    \"ONLINE_BATTLE\")" << QStringList { "ONLINE_BATTLE" };
        QTest::newRow("qml lookup") << R"(text: Localizer.text("SEALED", appLanguageManager.currentLanguage))"
                                    << QStringList { "SEALED" };
        QTest::newRow("qml single quotes")
            << R"(text: Localizer.text('FINISH_MAP', lang))" << QStringList { "FINISH_MAP" };
        QTest::newRow("table marker") << R"({clonePiece, textKey("SELECT_PIECE"), textKey("WELL_DONE")})"
                                      << QStringList { "SELECT_PIECE", "WELL_DONE" };
        QTest::newRow("qml key property")
            << R"(ButtonView { textKey: "HOW_TO_PLAY" })" << QStringList { "HOW_TO_PLAY" };
        QTest::newRow("c++ key member")
            << R"(const char *titleKey = "ONE_MORE";)" << QStringList { "ONE_MORE" };
        // These rows must find nothing: a comparison, a key held in a variable, a mixed-case
        // stored setting, a literal outside any lookup, and a prefix ending in an underscore.
        QTest::newRow("comparison is not assignment") << R"(if (titleKey == "ONE_MORE"))" << QStringList {};
        QTest::newRow("key read from a variable") << R"(localized(key, language))" << QStringList {};
        QTest::newRow("stored settings are not keys")
            << R"(static constexpr char storeKey[] = "AppLanguage";)" << QStringList {};
        QTest::newRow("unrelated upper-case literal") << R"(setFormat("AARRGGBB"))" << QStringList {};
        QTest::newRow("prefix alone is not a key")
            << R"(localized("TUTORIAL_TITLE_" + step, lang))" << QStringList {};
    }

    void scannerFindsKeysInTheDocumentedForms()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, keys);
        const QSet<QString> found = KeyScanner::keysIn(source);
        // Both sides become sorted lists, so the set's order does not matter.
        QCOMPARE(sorted(QStringList(found.cbegin(), found.cend())), sorted(keys));
    }

private:
    QMap<QString, StringTableFile> m_tables;
    QStringList m_keys;
};

QTEST_GUILESS_MAIN(LocalizationTest)
#include "tst_localization.moc"
