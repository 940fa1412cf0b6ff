#pragma once

#include <QColor>
#include <QString>

// "#B8DBFF" and "80FF0000" style texts to a colour; text that cannot be read gives opaque black.
QColor colorFromHex(const QString &text);
