// The renderer chosen before the first window, from what the machine shows.

#include "app/RendererChoice.h"

#include <QTest>

using renderer::Choice;
using renderer::Conditions;

// Registering both types lets QTest hold them in data-table columns and lets QFETCH read them back
// in choice().
Q_DECLARE_METATYPE(renderer::Conditions)
Q_DECLARE_METATYPE(renderer::Choice)

namespace {

// Builds the machine state for one platform name. Leaving xDirectRendering empty stands for an X
// server that could not be asked, which the "could not be asked" rows rely on. Every other field
// keeps its default.
Conditions on(const char *platform, bool renderNode, std::optional<bool> xDirectRendering = std::nullopt)
{
    Conditions conditions;
    conditions.platform = QString::fromLatin1(platform);
    conditions.renderNode = renderNode;
    conditions.xDirectRendering = xDirectRendering;
    return conditions;
}

// Like the other modifiers below, it takes the conditions by value and returns the changed copy,
// so the modifiers nest, as in chosenByUser(softwareGlAsked(on("wayland", false))).
Conditions withNvidiaGlx(Conditions conditions)
{
    conditions.xNvidiaGlx = true;
    return conditions;
}

Conditions chosenByUser(Conditions conditions)
{
    conditions.chosenByUser = true;
    return conditions;
}

Conditions softwareGlAsked(Conditions conditions)
{
    conditions.softwareGlAsked = true;
    return conditions;
}

} // namespace

class RendererChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<Conditions>("conditions");
        QTest::addColumn<Choice>("expected");
        QTest::newRow("X server with a graphics driver") << on("xcb", true, true) << Choice::Default;
        QTest::newRow("NVIDIA's X server: its own GLX, no render node needed")
            << withNvidiaGlx(on("xcb", false, false)) << Choice::Default;
        QTest::newRow("virtual X server on a machine with a graphics card")
            << on("xcb", true, false) << Choice::Software;
        QTest::newRow("virtual X server, no graphics card") << on("xcb", false, false) << Choice::Software;
        // A container given the X socket but not the graphics device.
        QTest::newRow("X server that renders directly, but no render node here")
            << on("xcb", false, true) << Choice::Software;
        // When the X server gives no answer, the render node alone decides: true gives Default and
        // false gives Software.
        QTest::newRow("X server that could not be asked, render node") << on("xcb", true) << Choice::Default;
        QTest::newRow("X server that could not be asked, no render node")
            << on("xcb", false) << Choice::Software;
        QTest::newRow("Wayland with a graphics driver") << on("wayland", true) << Choice::Default;
        QTest::newRow("Wayland without one") << on("wayland", false) << Choice::Software;
        QTest::newRow("software GL asked for on a real X server")
            << softwareGlAsked(on("xcb", true, true)) << Choice::Software;
        // The user's own choice wins over both a missing render node and a request for software
        // GL, as the next row shows too.
        QTest::newRow("the user's renderer wins over no driver")
            << chosenByUser(on("xcb", false, false)) << Choice::Default;
        QTest::newRow("the user's renderer wins over software GL")
            << chosenByUser(softwareGlAsked(on("wayland", false))) << Choice::Default;
        // Qt Quick already draws in software there; nothing to set.
        QTest::newRow("offscreen") << on("offscreen", false) << Choice::Default;
        QTest::newRow("frame buffer") << on("linuxfb", false) << Choice::Default;
    }

    void choice()
    {
        QFETCH(Conditions, conditions);
        QFETCH(Choice, expected);
        const renderer::Decision decision = renderer::choose(conditions);
        QCOMPARE(decision.choice, expected);
        // Every decision must carry a non-empty reason, whichever renderer it picks.
        QVERIFY(std::strlen(decision.reason) > 0);
    }
};

// The GUI-less main runs the test without a GUI application, so choose has to decide without any
// window existing.
QTEST_GUILESS_MAIN(RendererChoiceTest)
#include "tst_rendererchoice.moc"
