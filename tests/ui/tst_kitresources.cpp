/*
 * Checks the view kit's bundled resources and QML components against the repository tree and a
 * live QML engine. Data-driven slots scan source directories under VELLMOOR_SOURCE_DIR to build
 * one row per animation name, QML file or kit source, and each row then opens, parses or greps
 * that file. Other slots build components from inline QML through the private create helper, which
 * prefixes the QtQuick and module imports, and then inspect implicit sizes, properties, or pixels
 * grabbed from a shown window. initTestCase registers the application fonts and points the
 * resource-file cache at a temporary directory owned by the test object, before any other slot
 * runs. Timed checks swap in ScopedFakeScheduler so that clock steps are exact.
 */
#include "platform/SettingsStore.h"
#include "platform/SystemTexts.h"
#include "services/language/AppLanguageManager.h"
#include "services/language/Localized.h"
#include "support/FakeScheduler.h"
#include "support/QmlWarnings.h"
#include "ui/AnimationInfo.h"
#include "ui/Fonts.h"
#include "ui/KitRules.h"
#include "ui/ResourceFileCache.h"

#include <QColor>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <memory>

namespace {

// Shared between collectWarnings and componentsInstantiateWithoutWarnings, and cleared before each
// component is created, so only that row's messages count.
QStringList warnings;

// Installed only while a component is created. The context is ignored because only the text goes
// into the failure message.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings, criticals and fatals all count; debug and info output does not.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

// The animations the screens ask for, plus every name written in the sources as an animation
// view's name, so a screen that names a missing or broken file fails here.
QStringList animationNames()
{
    // Hand-listed names seed the set. A name that the scan also finds is kept only once.
    QSet<QString> names = { "redToBlue", "blueToRed", "redDefault", "blueDefault", "redActiveAnimation",
        "redNonActiveAnimation", "gemBlue-select", "gemBlue-deselect", "particles", "logo2", "Red Guy Win",
        "Red guy fail" };
    // Each alternative has one capture group. `animationName: "x"` or `lottieFile: "x"` fills
    // group 1, and `Assets.animation("x")` fills group 2. For example, `lottieFile: "Red Guy Win"`
    // yields "Red Guy Win" in group 1.
    const QRegularExpression named(
        R"((?:animationName|lottieFile)\s*:\s*"([^"]+)\"|Assets\.animation\(\s*"([^"]+)\"\s*\))");
    const QString root = QStringLiteral(VELLMOOR_SOURCE_DIR);
    // Each directory is walked recursively through QML files, C++ sources and headers.
    for (const char *dir : { "ui", "game", "menu", "hearts", "app" }) {
        QDirIterator it(
            root + "/" + dir, { "*.qml", "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened is skipped and adds no names.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto matches = named.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const auto match = matches.next();
                // An empty group 1 means the match came from the Assets.animation alternative.
                names.insert(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
            }
        }
    }
    // QSet iteration order is unspecified, so sorting keeps the data rows in a stable,
    // alphabetical order.
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// Every source file of the view kit and of its contact sheet, relative to the repository.
QStringList kitSources()
{
    // Paths are made relative to this root so row titles stay short. The test slot rebuilds the
    // absolute path by prefixing the source directory.
    const QDir root(QStringLiteral(VELLMOOR_SOURCE_DIR));
    QStringList files;
    for (const char *dir : { "ui", "tools/kitsheet" }) {
        QDirIterator it(
            root.filePath(dir), { "*.qml", "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << root.relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// Colours written into a source file instead of taken from Colors.qml: colour strings ("#5b3fd6",
// "black"), colours built in QML, and colours made or named in C++.
QStringList literalColours(const QString &source)
{
    QStringList found;
    // Every double-quoted run on a single line is tried as a colour name. QColor::isValidColorName
    // accepts hex forms and SVG names, so "#5b3fd6" and "black" are caught while "LEVEL" is not.
    // "transparent" is valid too but is allowed. The pattern is static so it compiles once across
    // all rows.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"\\n]*)\""));
    for (auto it = quoted.globalMatch(source); it.hasNext();) {
        const QString text = it.next().captured(1);
        if (text != QLatin1String("transparent") && QColor::isValidColorName(text))
            found << text;
    }
    // After the two raw strings are joined, this matches Qt.rgb, Qt.rgba, Qt.hsla and Qt.hsva
    // calls, any QColor token, and Qt:: colour enumerators such as Qt::white, Qt::darkRed or
    // Qt::lightGray. The whole match is reported, so a hit reads like "QColor" or "Qt.rgba(".
    static const QRegularExpression built(
        R"(\bQt\.(?:rgba?|hsla|hsva)\s*\(|\bQColor\b|\bQt::(?:white|black|)"
        R"((?:dark)?(?:red|green|blue|cyan|magenta|yellow|gray)|lightGray)\b)");
    for (auto it = built.globalMatch(source); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// Qt's player only learns where an animated property ends from a closing keyframe that carries
// nothing but its time; without one the property never moves.
void findUnclosedKeyframes(const QJsonValue &value, const QString &where, QStringList &faults)
{
    // Array elements keep the same path, so a fault's path names the nearest object key, not the
    // index.
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            findUnclosedKeyframes(array.at(i), where, faults);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // In Lottie JSON an animated property has "a": 1 and its keyframes in a "k" array. A fault is
    // fewer than two keyframes, a last keyframe carrying a value "s", or a last keyframe without a
    // time "t". For example, [{t:0,s:[0]},{t:30}] passes and [{t:0,s:[0]},{t:30,s:[1]}] fails.
    if (object.value("a").toInt() == 1 && object.value("k").isArray()) {
        const QJsonArray keys = object.value("k").toArray();
        const QJsonObject last = keys.last().toObject();
        if (keys.size() < 2 || last.contains("s") || !last.contains("t"))
            faults << where;
    }
    // Every member is searched, including the animated objects just checked, and the path grows by
    // key, e.g. "redDefault/layers/ks/p".
    for (auto it = object.begin(); it != object.end(); ++it)
        findUnclosedKeyframes(it.value(), where + "/" + it.key(), faults);
}

} // namespace

class KitResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fonts are registered before any slot lays out text, so later family lookups find the
        // bundled faces. Media copies land in m_cache, which QTemporaryDir deletes when the test
        // object goes.
        registerApplicationFonts();
        resourcefilecache::useDirectory(m_cache.path());
    }

    void animationsAreShapeLottieDocuments_data()
    {
        QTest::addColumn<QString>("name");
        // One row per name, titled with the name itself.
        for (const QString &name : animationNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void animationsAreShapeLottieDocuments()
    {
        QFETCH(QString, name);
        // Opening the resource before parsing separates "not bundled" from "not valid JSON" in the
        // failure output.
        QFile file(AnimationInfo::resourcePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name + " is not bundled"));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Besides the raw parse, AnimationInfo::load must accept the document, with more than one
        // frame and at least one layer.
        const AnimationInfo info = AnimationInfo::load(name);
        QVERIFY(info.valid);
        QVERIFY(info.frameCount() > 1);
        QVERIFY(info.layerCount > 0);
        // Every top-level layer must be of Lottie type 4, the shape layer. Image, text or
        // precomposition layers fail the row.
        for (const QJsonValue &layer : doc.object().value("layers").toArray())
            QCOMPARE(layer.toObject().value("ty").toInt(), 4);
        QStringList faults;
        // All unclosed keyframes in the document are gathered and reported together, joined by
        // commas.
        findUnclosedKeyframes(doc.object(), name, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    // The graphical-effects module compiles its shaders at run time: loading it costs megabytes and
    // tens of milliseconds at start, even for an effect that is never shown. Every screen draws its
    // glows, shadows, masks and outlines with plain items, pictures or precompiled shaders.
    void noGraphicalEffectsModuleIsImported_data()
    {
        QTest::addColumn<QString>("file");
        const QDir root(QStringLiteral(VELLMOOR_SOURCE_DIR));
        // This is a wider set of directories than kitSources covers, including match and
        // resources, and it is limited to QML files.
        for (const char *dir : { "app", "ui", "hearts", "game", "menu", "match", "resources" }) {
            QDirIterator it(root.filePath(dir), { "*.qml" }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = root.relativeFilePath(it.next());
                QTest::newRow(qPrintable(file)) << file;
            }
        }
    }
    void noGraphicalEffectsModuleIsImported()
    {
        QFETCH(QString, file);
        QFile source(QStringLiteral(VELLMOOR_SOURCE_DIR "/") + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // A plain substring search: "Qt5Compat" anywhere in the file, in an import or not, fails
        // the row.
        QVERIFY(!QString::fromUtf8(source.readAll()).contains(QLatin1String("Qt5Compat")));
    }

    void kitColoursComeOnlyFromThePalette_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : kitSources())
            QTest::newRow(qPrintable(file)) << file;
    }
    void kitColoursComeOnlyFromThePalette()
    {
        QFETCH(QString, file);
        QFile source(QStringLiteral(VELLMOOR_SOURCE_DIR "/") + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        // Every literal colour in the file is reported at once.
        const QStringList found = literalColours(text);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));

        // A misspelt asset name would quietly draw the palette's loud magenta.
        static const QRegularExpression named(QStringLiteral("Colors\\.named\\(\\s*\"([^\"]*)\"\\s*\\)"));
        // Each literal Colors.named("…") argument is checked by compiling a tiny QML object that
        // asks Colors.has for it. One engine per file serves every probe. Names built from
        // expressions do not match the pattern and are not checked.
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        for (auto it = named.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1);
            QQmlComponent probe(&engine);
            probe.setData(("import QtQuick\nimport Vellmoor\nQtObject { property bool known: Colors.has(\""
                              + name + "\") }")
                              .toUtf8(),
                QUrl("qrc:/colour-probe.qml"));
            // A snippet that fails to compile makes create() return null, which also fails with
            // the name as the message. unique_ptr deletes each probe before the next.
            std::unique_ptr<QObject> object(probe.create());
            QVERIFY2(object && object->property("known").toBool(), qPrintable(name));
        }
    }

    void fontsLoadUnderTheirExactFamilies_data()
    {
        QTest::addColumn<QString>("family");
        // One row per family constant, titled with the family name.
        for (const char *family : { fonts::display, fonts::countdown, fonts::speechBubble })
            QTest::newRow(family) << QString::fromUtf8(family);
    }
    void fontsLoadUnderTheirExactFamilies()
    {
        QFETCH(QString, family);
        // The family must be among those that registration reports. A 24 px font asked for by that
        // name must then resolve to the same family with an exact match, i.e. without
        // substitution.
        QVERIFY(registerApplicationFonts().contains(family));
        QFont font(family);
        font.setPixelSize(24);
        QCOMPARE(QFontInfo(font).family(), family);
        QVERIFY(QFontInfo(font).exactMatch());
    }

    // Chinese in the display style: a CJK face of the system while no Chinese has shown, so the
    // heavy Han face costs nothing in other languages; the heavy Han face from the moment a
    // language manager takes up Chinese.
    void chineseTextTakesTheHanFaceOnceChineseShows()
    {
        // Lays out a short Chinese string in the display family and collects each glyph run's
        // family. Runs containing glyph index 0, the missing-glyph glyph, are skipped, so only
        // faces that actually drew the characters are listed.
        const auto faces = [] {
            QFont font(QString::fromUtf8(fonts::display));
            font.setPixelSize(24);
            QTextLayout layout(QString::fromUtf8("设置音乐"), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList found;
            for (const QGlyphRun &run : layout.glyphRuns()) {
                if (!run.glyphIndexes().contains(0))
                    found << run.rawFont().familyName();
            }
            return found;
        };
        // Before any language change the Han face is not registered. Exactly one drawing face has
        // "CJK" in its name. The second call to faces() only feeds the message.
        QVERIFY(!QFontDatabase::families().contains(QString::fromUtf8(fonts::han)));
        QVERIFY2(faces().filter("CJK").size() == 1, qPrintable(faces().join(", ")));

        QTemporaryDir dir;
        // The language manager writes to a settings file inside a temporary directory. useFile is
        // reset right after the two switches, before the directory goes at scope end.
        SettingsStore::useFile(dir.filePath("settings.ini"));
        AppLanguageManager language;
        // Switching to German must leave the Han face unloaded; only Chinese loads it.
        language.setLanguage("de");
        QVERIFY(!QFontDatabase::families().contains(QString::fromUtf8(fonts::han)));
        language.setLanguage("zh-Hans");
        SettingsStore::useFile({});
        // After zh-Hans the face is registered, and every drawing run of the sample comes from it
        // alone.
        QVERIFY(QFontDatabase::families().contains(QString::fromUtf8(fonts::han)));
        QCOMPARE(faces(), QStringList { QString::fromUtf8(fonts::han) });
    }

    // The Han face is cut to the Chinese texts, the string table's and the platform's alerts': each
    // of their characters must be in it (else it falls back to a thin face). After a change of
    // either, tools/fonts/make_fonts.py cuts the face again.
    void theHanFaceHoldsEveryCharacterOfTheChineseTexts()
    {
        // The bundled file is read straight into QRawFont at 24 px, so coverage is checked against
        // this exact file and not against whatever the font database would pick.
        QFile file(":/fonts/OrvaniteHan.otf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont face(file.readAll(), 24);
        QVERIFY(face.isValid());
        QFile keys(QStringLiteral(VELLMOOR_SOURCE_DIR "/resources/localization/keys.txt"));
        QVERIFY(keys.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList texts;
        // One key per line: text after '#' is dropped and blank lines are skipped. For example,
        // "TUTORIAL_CONVERTPIECE # hint" gives the key TUTORIAL_CONVERTPIECE, whose zh-Hans text
        // is then collected.
        for (const QString &line : QString::fromUtf8(keys.readAll()).split('\n')) {
            const QString key = line.section('#', 0, 0).trimmed();
            if (!key.isEmpty())
                texts << localized(key, "zh-Hans");
        }
        // The platform's alert wordings are added in their Chinese form as well.
        for (const QString &wording : SystemTexts::wordings())
            texts << SystemTexts::text(wording, "zh-Hans");
        QString missing;
        int checked = 0;
        for (const QString &text : std::as_const(texts)) {
            for (const QChar c : text) {
                // Code points below U+2000 are not checked. A character already recorded as
                // missing is not counted again, while present characters are counted at every
                // occurrence, so checked counts occurrences rather than distinct characters.
                if (c.unicode() < 0x2000 || missing.contains(c))
                    continue;
                ++checked;
                if (!face.supportsCharacter(c))
                    missing += c;
            }
        }
        // More than 100 checked characters guards against texts that came back empty or
        // untranslated, which would otherwise pass.
        QVERIFY(checked > 100);
        QVERIFY2(missing.isEmpty(), qPrintable("not in the Han face: " + missing));
    }

    // Wrapped at any width, a Chinese text whose last line would hold one character alone holds two.
    void wrappedChineseKeepsNoCharacterAlone()
    {
        // Fonts are prepared for zh-Hans before any line is measured.
        prepareFontsFor("zh-Hans");
        QFont font(QString::fromUtf8(fonts::display));
        font.setPixelSize(24);
        // Lays the text out with word wrap at the given width and keeps the length of the last
        // line. It then counts only letters in that many trailing characters. For example, a last
        // line of one Han character plus "。" gives 1, and the U+2060 joiner is not a letter
        // either.
        const auto lastLineLength = [&](const QString &text, qreal width) {
            QTextLayout layout(text, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line;
            qsizetype length = 0;
            while ((line = layout.createLine()).isValid()) {
                line.setLineWidth(width);
                length = line.textLength();
            }
            layout.endLayout();
            // Characters, not the punctuation that follows them.
            qsizetype characters = 0;
            for (const QChar c : QStringView(text).right(length))
                characters += c.isLetter() ? 1 : 0;
            return characters;
        };
        const QString text = localized("TUTORIAL_CONVERTPIECE", "zh-Hans");
        int widowsSeen = 0;
        // Every whole width from 60 to 400 px is tried. Only widths where the plain text leaves
        // one character alone are checked, and there the joined text must end with at least two.
        for (int width = 60; width <= 400; ++width) {
            if (lastLineLength(text, width) != 1)
                continue;
            ++widowsSeen;
            QVERIFY2(lastLineLength(KitRules::withoutLoneLastCharacter(text), width) >= 2,
                qPrintable(QString::number(width)));
        }
        // At least one such width must occur, or the loop would have checked nothing for this
        // text.
        QVERIFY(widowsSeen > 0);
    }

    void componentsInstantiateWithoutWarnings_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::newRow("StrokeModifer") << "StrokeModifer { text: \"LEVEL\"; font.pixelSize: 30 }";
        QTest::newRow("TextView") << "TextView { text: \"PLAY\\nNOW\"; size: 30 }";
        QTest::newRow("BraskTextView") << "BraskTextView { text: \"VERSUS\" }";
        QTest::newRow("ButtonView") << "ButtonView { text: \"PLAY\"; width: 200; height: 56; size: 24 }";
        QTest::newRow("ButtonView without text") << "ButtonView { width: 200; height: 120 }";
        QTest::newRow("BraskButtonView") << "BraskButtonView { text: \"VERSUS\"; width: 220; height: 48 }";
        QTest::newRow("CustomToggleView") << "CustomToggleView { checked: true; Text { text: \"MUSIC\" } }";
        QTest::newRow("LottieView") << "LottieView { width: 80; height: 80; animationName: \"redDefault\" }";
        QTest::newRow("LottieView2") << "LottieView2 { width: 80; height: 80; lottieFile: \"Red Guy Win\"; "
                                        "loopMode: LottiePlayback.Loop }";
        QTest::newRow("ScrollableView") << "ScrollableView { width: 100; height: 100; animationDuration: 6; "
                                           "Rectangle { width: 100; height: 400 } }";
        QTest::newRow("VideoPlayerView") << "VideoPlayerView { width: 100; height: 200 }";
    }
    void componentsInstantiateWithoutWarnings()
    {
        QFETCH(QString, qml);
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport Vellmoor\n" + qml).toUtf8(), QUrl("qrc:/kit-test.qml"));
        // The handler covers creation plus one round of event processing, so warnings from work
        // queued during creation are caught. The previous handler is restored before any QVERIFY
        // can return early.
        warnings.clear();
        const auto previous = qInstallMessageHandler(collectWarnings);
        std::unique_ptr<QObject> object(component.create());
        QCoreApplication::processEvents();
        qInstallMessageHandler(previous);
        // A failed creation is reported with the component's own error text.
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join("\n")));
    }

    // An outline pads the letters by twice its width on every side; size 0 draws them unpadded.
    void strokeOfSizeZeroLeavesContentUnpadded()
    {
        // Three items share one component: a plain Text as reference, a StrokeModifer with
        // strokeSize 0, and one with its default stroke. The bare one must match the plain size
        // exactly. The outlined one is 4 larger in each dimension, i.e. 2 on every side.
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Vellmoor\nItem {\n"
            "  property Item plain: Text { text: 'LEVEL'; font.family: 'OrvaniteRegular'; "
            "font.pixelSize: 30 }\n"
            "  property Item bare: StrokeModifer { strokeSize: 0; text: 'LEVEL'; font.pixelSize: 30 }\n"
            "  property Item outlined: StrokeModifer { text: 'LEVEL'; font.pixelSize: 30 }\n"
            "}",
            QUrl("qrc:/stroke-test.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *plain = root->property("plain").value<QQuickItem *>();
        auto *bare = root->property("bare").value<QQuickItem *>();
        auto *outlined = root->property("outlined").value<QQuickItem *>();
        QCOMPARE(bare->implicitWidth(), plain->implicitWidth());
        QCOMPARE(bare->implicitHeight(), plain->implicitHeight());
        QCOMPARE(outlined->implicitWidth(), plain->implicitWidth() + 4);
        QCOMPARE(outlined->implicitHeight(), plain->implicitHeight() + 4);
    }

    // Label and track are one switch: a tap on either toggles it; the knob then stands out on
    // its track both ways.
    void toggleReactsToItsLabelAndTrack()
    {
        // A 300×80 window with the toggle at (10,10) and a Text child as its label.
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(300, 80);
        std::unique_ptr<QQuickItem> toggle(create<QQuickItem>(
            engine, "CustomToggleView { x: 10; y: 10; Text { text: \"MUSIC\"; font.pixelSize: 24 } }"));
        toggle->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The label is found by position as the first child of the toggle's first child item, so
        // reordering the component's children changes which item is tapped.
        auto *label = toggle->childItems().at(0)->childItems().at(0);
        auto *track = toggle->property("track").value<QQuickItem *>();
        // Clicks the centre of the item, mapped to scene coordinates, so the click lands on the
        // label text or on the track itself.
        const auto tap = [&](QQuickItem *item) {
            QTest::mouseClick(&window, Qt::LeftButton, {},
                item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        // Starting unchecked, taps alternating between label and track must flip the state each
        // time: on, off, on.
        tap(label);
        QVERIFY(toggle->property("checked").toBool());
        tap(track);
        QVERIFY(!toggle->property("checked").toBool());
        tap(label);
        QVERIFY(toggle->property("checked").toBool());
    }

    // The knob against its track, either way: the off knob is as easy to see as the on knob.
    void toggleKnobStandsOutWhenOff()
    {
        QQmlEngine engine;
        // A fresh toggle is unchecked, so the colours read are the off state's.
        std::unique_ptr<QQuickItem> toggle(create<QQuickItem>(engine, "CustomToggleView { }"));
        auto *track = toggle->property("track").value<QQuickItem *>();
        auto *knob = toggle->property("knob").value<QQuickItem *>();
        // lightnessF is HSL lightness from 0 to 1. The off knob must be more than 0.45 lighter
        // than its track; for example, a track at 0.2 needs a knob above 0.65.
        const auto lightness = [](const QVariant &colour) { return colour.value<QColor>().lightnessF(); };
        const double trackLight = lightness(track->property("color"));
        const double offKnob = lightness(knob->property("color"));
        QVERIFY2(offKnob - trackLight > 0.45, qPrintable(QString::number(offKnob - trackLight)));
    }

    // Under a finger every kit button shrinks a little and its face darkens; both go once the
    // finger lifts. Waiting for its task, a capsule is greyed yet still drawn and outlined.
    void kitButtonsAnswerAPress_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::newRow("ButtonView") << "ButtonView { text: \"GO\"; size: 20 }";
        QTest::newRow("BraskButtonView") << "BraskButtonView { text: \"GO\" }";
        QTest::newRow("card button") << "CardButton { imageName: \"iconResume\" }";
    }
    void kitButtonsAnswerAPress()
    {
        QFETCH(QString, qml);
        QQmlEngine engine;
        QQuickWindow window;
        // A white window so the sampled pixel reflects the face drawn over a known backdrop.
        window.setColor(Qt::white);
        window.resize(300, 120);
        std::unique_ptr<QQuickItem> button(create<QQuickItem>(engine, qml));
        QVERIFY(button);
        button->setParentItem(window.contentItem());
        // Every row's button is forced to 200×50 at (50,35), so the sample point (75,72) lies 25
        // px in from the left and 37 px down inside the button.
        button->setSize(QSizeF(200, 50));
        button->setPosition(QPointF(50, 35));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Inside the face, clear of its label or icon and of its gloss; read once the look has
        // settled (its animations take a fifth of a second).
        const QPoint face(75, 72);
        // grabWindow renders the scene afresh, so each call samples the current frame.
        const auto look = [&] { return QColor(window.grabWindow().pixel(face)); };
        const QColor up = look();
        // pressed is written directly rather than through a mouse press, so only the visual
        // response is tested.
        button->setProperty("pressed", true);
        // The QTRY macros poll up to their default five-second timeout, well beyond the fifth of a
        // second the animations take.
        QTRY_VERIFY(button->scale() < 0.95);
        // The pressed face must be more than 0.08 darker in HSL lightness than the unpressed face.
        QTRY_VERIFY2(
            look().lightnessF() < up.lightnessF() - 0.08, qPrintable(up.name() + " -> " + look().name()));
        button->setProperty("pressed", false);
        // Once released, scale must return to exactly 1.0 and the pixel to exactly the unpressed
        // colour.
        QTRY_COMPARE(button->scale(), 1.0);
        QTRY_COMPARE(look(), up);
    }

    void unavailableCapsuleIsGreyedYetDrawn()
    {
        QQmlEngine engine;
        QQuickWindow window;
        // A dark backdrop, so the greyed face can be measured against it.
        window.setColor(QColor(0x14, 0x0b, 0x33));
        window.resize(300, 200);
        std::unique_ptr<QQuickItem> ready(
            create<QQuickItem>(engine, "ButtonView { x: 50; y: 20; width: 200; height: 50 }"));
        std::unique_ptr<QQuickItem> waiting(create<QQuickItem>(
            engine, "ButtonView { x: 50; y: 110; width: 200; height: 50; available: false }"));
        ready->setParentItem(window.contentItem());
        waiting->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = window.grabWindow();
        // (75,57) is 37 px into the ready button, which starts at y 20. (75,147) is the same spot
        // on the waiting button at y 110. (10,147) lies left of both buttons, on bare backdrop.
        const QColor readyFace(drawn.pixel(75, 57));
        const QColor waitingFace(drawn.pixel(75, 147));
        const QColor background(drawn.pixel(10, 147));
        // Greyed: far less colourful than the ready face, yet clearly lighter than the night behind.
        QVERIFY2(
            waitingFace.hsvSaturationF() < readyFace.hsvSaturationF() * 0.6, qPrintable(waitingFace.name()));
        QVERIFY2(waitingFace.lightnessF() - background.lightnessF() > 0.25, qPrintable(waitingFace.name()));
        // Still outlined: the black ring just outside the face's left end.
        QVERIFY2(
            QColor(drawn.pixel(48, 135)).lightnessF() < 0.1, qPrintable(QColor(drawn.pixel(48, 135)).name()));
    }

    void scrollPositionIsWrittenBackAndOutsideTargetsMoveLater()
    {
        // Replaces the shared clock for this scope, so advances are exact and pendingCount shows
        // scheduled work.
        ScopedFakeScheduler clock;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> scroll(create<QQuickItem>(engine,
            "ScrollableView { width: 100; height: 100; animationDuration: 6; "
            "Rectangle { width: 100; height: 1000 } }"));
        // A contentY set as if by the player is copied into offset at once: 120 becomes (0,120).
        scroll->setProperty("contentY", 120.0);
        QCOMPARE(scroll->property("offset").toPointF(), QPointF(0, 120));
        // A write-back never schedules a move of its own.
        QCOMPARE(clock->pendingCount(), 0);

        // Only a QObject pointer is at hand, so the spy uses the string-based SIGNAL form.
        auto *driver = scroll->property("driver").value<QObject *>();
        QSignalSpy moves(driver, SIGNAL(moveRequested(QPointF, double)));
        // Writing offset from outside leaves contentY at 120 through the wait. Nothing moves at
        // 0.9 s, and exactly one move to (0,420) is requested at 1.0 s.
        scroll->setProperty("offset", QPointF(0, 420));
        QCOMPARE(scroll->property("contentY").toDouble(), 120.0);
        clock->advance(0.9);
        QCOMPARE(moves.count(), 0);
        clock->advance(0.1);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(0).toPointF(), QPointF(0, 420));
    }

private:
    QTemporaryDir m_cache;

    // Adds the module import path, compiles the snippet with the QtQuick and module imports
    // prefixed, and logs the component's errors when creation fails. It returns the object cast to
    // T, or null. Callers take ownership in a unique_ptr.
    template <typename T> static T *create(QQmlEngine &engine, const QString &qml)
    {
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport Vellmoor\n" + qml).toUtf8(), QUrl("qrc:/kit-item.qml"));
        QObject *object = component.create();
        if (!object)
            qWarning() << component.errorString();
        return qobject_cast<T *>(object);
    }
};

VELLMOOR_QML_TEST_MAIN(KitResourcesTest)
#include "tst_kitresources.moc"
