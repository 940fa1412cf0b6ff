#include "server/WebSocketServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr quint16 defaultPort = 47631;

// Every client is one open socket; allow as many as the system lets this process have.
void raiseOpenFileLimit()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // With a thousand sockets, the plain poll dispatcher costs far less per event than GLib's.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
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
    parser.addOption(listenOption);
    parser.addOption(portOption);
    parser.addOption(threadsOption);
    parser.process(app);

    QHostAddress address;
    if (!address.setAddress(parser.value(listenOption))) {
        std::fprintf(stderr, "Not an IP address: %s\n", qPrintable(parser.value(listenOption)));
        return 2;
    }
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "Not a port number: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    raiseOpenFileLimit();
    WebSocketServer server({}, parser.value(threadsOption).toInt());
    if (!server.listen(address, static_cast<quint16>(port))) {
        std::fprintf(stderr, "Cannot listen on %s:%u: %s\n", qPrintable(address.toString()), port,
            qPrintable(server.errorString()));
        return 1;
    }
    std::printf("vellmoor-server listening on ws://%s:%u\n", qPrintable(address.toString()), server.port());
    std::fflush(stdout);
    return app.exec();
}
