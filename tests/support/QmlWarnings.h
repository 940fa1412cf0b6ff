#pragma once

#include <QByteArrayView>
#include <QTest>

// Screen tests fail on every warning that comes from QML: a binding loop, an undefined value
// assigned, a console.warn or console.error in a QML file, a property that does not exist. Such a
// warning is a fault even when the screen looks right, and left alone it comes back unnoticed.
// A test that expects one says so with QTest::ignoreMessage.
//
// Qt Test takes the message handler over when a test run starts, so this one goes in front of it
// only then and hands every message on; a QML warning is first marked as one that fails the test
// function, so Qt Test's own handler reports it as a failure, at the QML file's line.
namespace qmlwarnings {

inline QtMessageHandler &testHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline bool comesFromQml(const QMessageLogContext &context, const QString &message)
{
    const QByteArrayView file(context.file ? context.file : "");
    const QByteArrayView category(context.category ? context.category : "");
    return file.endsWith(".qml") || category == "qml" || category == "js" || category.startsWith("qt.qml")
        || message.contains(QLatin1String(".qml:"));
}

inline void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fails = (type == QtWarningMsg || type == QtCriticalMsg) && comesFromQml(context, message);
    if (fails && type == QtWarningMsg)
        QTest::failOnWarning(message.toUtf8().constData());
    testHandler()(type, context, message);
    // Qt Test fails the test on warnings only; an error from QML fails it here.
    if (fails && type == QtCriticalMsg)
        QTest::qFail(qPrintable(QStringLiteral("QML error: ") + message), context.file, context.line);
}

// Runs the test object as QTest::qExec does, with the handler in front of Qt Test's.
inline int exec(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    testHandler() = qInstallMessageHandler(handle);
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}

} // namespace qmlwarnings

// In place of QTEST_MAIN for tests that load QML.
#define VELLMOOR_QML_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QTEST_MAIN_SETUP()                                                                                   \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return qmlwarnings::exec(&tc, argc, argv);                                                           \
    }
