#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The player's hearts, kept in the settings store. The count is restored once, when the counter is
// made, and every assignment is written back at once. The game never spends hearts, so in practice
// the count keeps its start-up value for the whole run; the badge and the pop-up show the unlimited
// mark and never read it.
class HeartManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The heart counter is shared; the application hands it to the screens.")
    Q_PROPERTY(int currentHeartCount READ currentHeartCount WRITE setCurrentHeartCount NOTIFY
            currentHeartCountChanged)

public:
    static constexpr int maxHearts = 5;

    // The one counter of the process, made (and restored from the store) on first use.
    static HeartManager &shared();

    // Restores the count from the store as the start-up rule says. The application only ever uses
    // `shared()`; tests make their own counters to run the rule against prepared stores.
    explicit HeartManager(QObject *parent = nullptr);

    int currentHeartCount() const { return m_currentHeartCount; }
    // Stores and saves the count, also when it is unchanged, and publishes the assignment.
    void setCurrentHeartCount(int count);

    // Writes the current count under "hearts".
    void saveHeartCount();

signals:
    void currentHeartCountChanged();

private:
    int m_currentHeartCount = maxHearts;
};
