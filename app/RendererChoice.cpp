/*
 * Works out the renderer in three steps. observe() gathers cheap facts from the environment, the
 * render nodes and, on X, the server. choose() turns those facts into Default or Software; it
 * reads nothing itself, so it can be given any Conditions. apply() runs both and switches Qt Quick
 * to its software renderer only for the Software case, so Default leaves Qt's own choice
 * untouched.
 */
#include "app/RendererChoice.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtGui/qguiapplication_platform.h>

#if defined(VELLMOOR_WITH_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define VELLMOOR_ASKS_X 1
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace renderer {

namespace {

// Platforms without OpenGL: Qt Quick picks its software renderer there by itself.
bool drawsWithoutGl(const QString &platform)
{
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")
        || platform == QLatin1String("linuxfb") || platform == QLatin1String("vnc");
}

bool environmentSet(const char *name)
{
    const QByteArray value = qgetenv(name);
    // An empty value, "0" and "false" in any case all count as unset; any other value counts as
    // set.
    return !value.isEmpty() && value != "0" && value.compare("false", Qt::CaseInsensitive) != 0;
}

// One the user may open: without the rights (not in the "render" group) Mesa falls back to software.
bool hasRenderNode()
{
    const QDir dri(QStringLiteral("/dev/dri"));
    const QStringList nodes = dri.entryList({ QStringLiteral("renderD*") }, QDir::System | QDir::Files);
    return std::any_of(nodes.cbegin(), nodes.cend(), [&dri](const QString &node) {
        // access checks read and write rights for the real user, and one openable node is enough.
        return ::access(QFile::encodeName(dri.filePath(node)).constData(), R_OK | W_OK) == 0;
    });
}

#ifdef VELLMOOR_ASKS_X
// Asks for all three extensions at once: one round trip to the server.
void askX(Conditions &conditions)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // With no xcb connection, both X fields keep their defaults: direct rendering stays unknown
    // and NVIDIA GLX is false.
    if (!connection)
        return;
    constexpr std::array<const char *, 3> extensions { "DRI3", "DRI2", "NV-GLX" };
    std::array<xcb_query_extension_cookie_t, extensions.size()> cookies {};
    for (std::size_t i = 0; i < extensions.size(); ++i)
        cookies[i] = xcb_query_extension(connection, uint16_t(std::strlen(extensions[i])), extensions[i]);
    std::array<std::optional<bool>, extensions.size()> present;
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        // A null reply leaves that extension's entry empty rather than false.
        if (xcb_query_extension_reply_t *reply = xcb_query_extension_reply(connection, cookies[i], nullptr)) {
            present[i] = reply->present != 0;
            std::free(reply);
        }
    }
    // Direct rendering is decided only when both DRI replies arrived. For example, DRI3 absent
    // with DRI2 present gives true, both absent gives false, and a missing reply keeps it unknown.
    if (present[0] && present[1])
        conditions.xDirectRendering = *present[0] || *present[1];
    // A missing NV-GLX reply counts as absent.
    conditions.xNvidiaGlx = present[2].value_or(false);
}
#endif

} // namespace

Decision choose(const Conditions &conditions)
{
    // The first rule that matches wins, so the order decides. For example, an X server with a
    // render node but without DRI3 or DRI2 gives Software, unless NV-GLX was found first.
    if (conditions.chosenByUser)
        return { Choice::Default, "the renderer is set in the environment" };
    if (drawsWithoutGl(conditions.platform))
        return { Choice::Default, "the platform has no OpenGL" };
    if (conditions.softwareGlAsked)
        return { Choice::Software, "software OpenGL asked for" };
    if (conditions.xNvidiaGlx)
        return { Choice::Default, "the X server has NVIDIA's GLX" };
    // The comparison is with false, so an unknown value falls through to the render-node test.
    if (conditions.xDirectRendering == false)
        return { Choice::Software, "the X server offers no direct rendering" };
    if (!conditions.renderNode)
        return { Choice::Software, "no graphics driver (no render node)" };
    return { Choice::Default, "a graphics driver is there" };
}

Conditions observe()
{
    Conditions conditions;
    conditions.chosenByUser
        = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    conditions.softwareGlAsked = environmentSet("LIBGL_ALWAYS_SOFTWARE");
    conditions.platform = QGuiApplication::platformName();
    // When the answer is already Default, the filesystem and X queries are skipped because they
    // could not change it.
    if (conditions.chosenByUser || drawsWithoutGl(conditions.platform))
        return conditions;
    conditions.renderNode = hasRenderNode();
#ifdef VELLMOOR_ASKS_X
    // Only the xcb platform is asked; on any other platform xDirectRendering stays unknown and the
    // render node alone decides.
    if (conditions.platform == QLatin1String("xcb"))
        askX(conditions);
#endif
    return conditions;
}

const char *nameOf(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return "software";
    case QSGRendererInterface::OpenGL:
        return "opengl";
    case QSGRendererInterface::Vulkan:
        return "vulkan";
    default:
        return "other";
    }
}

Decision apply()
{
    // Needs the QGuiApplication to exist, because observe() reads its platform name and native
    // interface.
    const Decision decision = choose(observe());
    // Default calls nothing, so whatever Qt would pick on its own stays in force.
    if (decision.choice == Choice::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return decision;
}

} // namespace renderer
