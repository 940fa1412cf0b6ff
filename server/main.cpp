/*
 * Reads the listen address, port, I/O thread count, upgrade timeout and three connection bounds
 * from the command line into a protocol `Limits` value. It then lowers those bounds to fit the
 * process's open-file limit, starts the WebSocket server and runs the Qt event loop. An invalid
 * option ends the process with 2, and a failure to listen ends it with 1.
 */
#include "server/WebSocketServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr quint16 defaultPort = 47631;

// Every client is one open socket; allow as many as the system lets this process have, and
// return that number.
rlim_t raiseOpenFileLimit()
{
    // If the limit cannot be read, the result is RLIM_INFINITY, which main treats as no file
    // limit, so no bound is lowered.
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return RLIM_INFINITY;
    // Raises the soft limit to the hard limit. The result of setrlimit is ignored; reading the
    // limit again reports whatever actually took effect.
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    // The soft limit can itself be RLIM_INFINITY when the system sets no ceiling.
    return limit.rlim_cur;
}

// A positive whole number from an option, or none.
std::optional<uint> positive(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    // toUInt rejects signs and non-digits, and the zero test rejects "0". The message names the
    // option by its first name.
    bool ok = false;
    const uint value = parser.value(option).toUInt(&ok);
    if (!ok || value == 0) {
        std::fprintf(stderr, "Not a positive whole number for --%s: %s\n", qPrintable(option.names().first()),
            qPrintable(parser.value(option)));
        return std::nullopt;
    }
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    // With a thousand sockets, the plain poll dispatcher costs far less per event than GLib's.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // Made only after QT_NO_GLIB is set, because the event dispatcher is chosen when the
    // application object is constructed.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellmoor-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Matches Vellmoor players and relays their games."));
    parser.addHelpOption();
    const QCommandLineOption listenOption(QStringLiteral("listen"),
        QStringLiteral("Address to listen on (default 127.0.0.1; "
                       "0.0.0.0 for every network)."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port to listen on (default %1).").arg(defaultPort), QStringLiteral("port"),
        QString::number(defaultPort));
    const QCommandLineOption threadsOption(QStringLiteral("io-threads"),
        QStringLiteral("Threads for client connections (default: from the cores)."), QStringLiteral("n"),
        QStringLiteral("0"));
    // Default-constructed first, so its defaults appear in the help texts and serve as the
    // options' default values.
    protocol::Limits limits;
    const QCommandLineOption upgradeOption(QStringLiteral("upgrade-timeout"),
        QStringLiteral("Seconds a new connection has to complete its WebSocket upgrade (default %1).")
            .arg(limits.upgradeDeadline),
        QStringLiteral("seconds"), QString::number(limits.upgradeDeadline));
    // The bounds on connections, each a positive whole number.
    const struct
    {
        QCommandLineOption option;
        // Points into `limits`, so the loop after parsing writes each checked value straight into
        // the field it bounds.
        std::size_t *value;
    } bounds[] = {
        { { QStringLiteral("max-pending"),
              QStringLiteral("Connections still in their upgrade, from all addresses together (default %1).")
                  .arg(limits.maxPendingUpgrades),
              QStringLiteral("n"), QString::number(limits.maxPendingUpgrades) },
            &limits.maxPendingUpgrades },
        { { QStringLiteral("max-pending-per-address"),
              QStringLiteral("Of those, from one IP address (default %1).").arg(limits.maxPendingPerAddress),
              QStringLiteral("n"), QString::number(limits.maxPendingPerAddress) },
            &limits.maxPendingPerAddress },
        { { QStringLiteral("max-per-address"),
              QStringLiteral("Open connections from one IP address (default %1).")
                  .arg(limits.maxConnectionsPerAddress),
              QStringLiteral("n"), QString::number(limits.maxConnectionsPerAddress) },
            &limits.maxConnectionsPerAddress },
    };
    // Every option must be added before process(), which handles --help and unknown options by
    // exiting.
    parser.addOptions({ listenOption, portOption, threadsOption, upgradeOption });
    for (const auto &bound : bounds)
        parser.addOption(bound.option);
    parser.process(app);

    QHostAddress address;
    // Only a literal IPv4 or IPv6 address is accepted here; a host name fails.
    if (!address.setAddress(parser.value(listenOption))) {
        std::fprintf(stderr, "Not an IP address: %s\n", qPrintable(parser.value(listenOption)));
        return 2;
    }
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // Port 0 passes this check and lets the server pick a free port, which is why the printed port
    // is read back from the server.
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "Not a port number: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    bool secondsOk = false;
    limits.upgradeDeadline = parser.value(upgradeOption).toDouble(&secondsOk);
    // Written as a negated comparison so that NaN is rejected along with zero and negatives.
    if (!secondsOk || !(limits.upgradeDeadline > 0)) {
        std::fprintf(
            stderr, "Not a positive number of seconds: %s\n", qPrintable(parser.value(upgradeOption)));
        return 2;
    }
    // The first invalid bound ends the process; bounds already written are then never used.
    for (const auto &bound : bounds) {
        const auto value = positive(parser, bound.option);
        if (!value)
            return 2;
        *bound.value = *value;
    }

    // Signed-in players and pending upgrades together must stay below the file limit, with room
    // for the process's own files; out of files, the server could take no one in.
    const rlim_t files = raiseOpenFileLimit();
    // Descriptors held back for the process's own files, such as logs and the listening socket.
    constexpr rlim_t ownFiles = 64;
    if (files != RLIM_INFINITY) {
        // Example: 1024 files leave 960 for clients, so pending upgrades are capped at 240 and
        // sessions at 720. With 64 files or fewer, forClients is 1 and both caps become 1.
        const rlim_t forClients = files > ownFiles ? files - ownFiles : 1;
        limits.maxPendingUpgrades
            = std::min<std::size_t>(limits.maxPendingUpgrades, std::max<rlim_t>(1, forClients / 4));
        limits.maxSessions = std::min<std::size_t>(
            limits.maxSessions, std::max<rlim_t>(1, forClients - limits.maxPendingUpgrades));
    }
    // One address never holds more than a quarter of the pending places.
    limits.maxPendingPerAddress
        = std::min(limits.maxPendingPerAddress, std::max<std::size_t>(1, limits.maxPendingUpgrades / 4));
    // An unparsable thread count reads as 0, the same value the option uses as its default.
    WebSocketServer server(limits, parser.value(threadsOption).toInt());
    if (!server.listen(address, static_cast<quint16>(port))) {
        std::fprintf(stderr, "Cannot listen on %s:%u: %s\n", qPrintable(address.toString()), port,
            qPrintable(server.errorString()));
        return 1;
    }
    // Flushed at once so that a parent process reading a pipe sees the line before exec() blocks.
    std::printf("vellmoor-server listening on ws://%s:%u\n", qPrintable(address.toString()), server.port());
    std::fflush(stdout);
    return app.exec();
}
