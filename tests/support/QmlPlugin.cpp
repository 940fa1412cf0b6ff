// Pulls the application's QML module into a test executable.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VellmoorPlugin)
