#include "platform/reachability/QtReachabilitySource.h"

#include "platform/reachability/InterfaceReachabilitySource.h"

#include <QFileInfo>
#include <QNetworkInformation>

#include <optional>

namespace reachability {
namespace {

// A local or site network is a usable path too: it can carry traffic, which is all a path report says.
std::optional<PathStatus> statusOf(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Local:
        return PathStatus::satisfied;
    case QNetworkInformation::Reachability::Disconnected:
        return PathStatus::unsatisfied;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

bool QtReachabilitySource::tryLoadBackend()
{
    // A backend that cannot tell the state right away (no network service to ask) is no better
    // than none: the interface watch at least gives a first report.
#if defined(Q_OS_LINUX)
    // Qt loads all of its backends before it uses one: the glib one brings in gio (about 1.5 MB
    // resident) and the NetworkManager one D-Bus. Where NetworkManager does not run, neither tells
    // more than the interface watch does, so Qt is only asked where it runs, and for its backend.
    if (!QFileInfo::exists(QStringLiteral("/run/NetworkManager")))
        return false;
    const bool loaded = QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager"));
#else
    const bool loaded
        = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
#endif
    return loaded && QNetworkInformation::instance()
        && QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Unknown;
}

QtReachabilitySource::QtReachabilitySource() = default;
QtReachabilitySource::~QtReachabilitySource() = default;

void QtReachabilitySource::start(Handler handler)
{
    QNetworkInformation *information = QNetworkInformation::instance();
    if (!information)
        return;
    auto report = [handler](QNetworkInformation::Reachability reachability) {
        if (const auto status = statusOf(reachability))
            handler(*status);
    };
    QObject::connect(information, &QNetworkInformation::reachabilityChanged, &m_context, report);
    // The backend only signals changes; the current state is the first report.
    QMetaObject::invokeMethod(
        &m_context, [report, information] { report(information->reachability()); }, Qt::QueuedConnection);
}

std::unique_ptr<ReachabilitySource> ReachabilitySource::makeDefault()
{
    if (QtReachabilitySource::tryLoadBackend())
        return std::make_unique<QtReachabilitySource>();
    return std::make_unique<InterfaceReachabilitySource>();
}

} // namespace reachability
