#pragma once

#include <QSGRendererInterface>
#include <QString>

#include <optional>

// Which renderer Qt Quick draws with. Where OpenGL only exists as Mesa's software rasteriser
// (llvmpipe: a virtual X server, a remote display, a machine without a graphics driver), Qt Quick's
// own software renderer draws the same screens in about half the memory and sooner, since it needs
// no GL context, no shader compiler and no LLVM. The choice is made before the first window, from
// what can be seen cheaply: opening a GL context to ask it would cost what we mean to save.
namespace renderer {

// What the choice is made from.
struct Conditions
{
    // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set: whoever set it has chosen.
    bool chosenByUser = false;
    // LIBGL_ALWAYS_SOFTWARE asks Mesa for its software rasteriser.
    bool softwareGlAsked = false;
    // Qt's platform plugin: "xcb", "wayland", "eglfs", "offscreen", ...
    QString platform;
    // The machine has a DRM render node (/dev/dri/renderD*) this user may open, Mesa's way to a
    // graphics driver.
    bool renderNode = false;
    // On X: whether the server lets its clients render directly through a driver (DRI3 or DRI2).
    // Without it Mesa falls back to software even on a machine with a graphics card (Xvfb, a remote
    // display). Unknown elsewhere or when the server could not be asked.
    std::optional<bool> xDirectRendering;
    // On X: the server has NVIDIA's own GLX, which reaches its driver without a render node.
    bool xNvidiaGlx = false;
};

enum class Choice { Default, Software };

struct Decision
{
    Choice choice = Choice::Default;
    const char *reason = "";
};

Decision choose(const Conditions &conditions);

// Reads the environment, the render nodes and (on X) the server's extensions. Needs the
// QGuiApplication.
Conditions observe();

// A short name of the renderer a window draws with, for tools that report it.
const char *nameOf(QSGRendererInterface::GraphicsApi api);

// Chooses from what observe() sees and sets the choice for every window made afterwards.
Decision apply();

} // namespace renderer
