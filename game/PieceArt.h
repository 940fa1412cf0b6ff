#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

class GameCenterManager;

// What each cell of the game board draws: its background picture, drawn once per cell for the life
// of the screen, and the animation of its piece, looked up in the match state's conversion lists.
class PieceArt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game screen")
    // Moves on whenever a conversion list changes, so cell bindings look again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit PieceArt(QObject *parent = nullptr);

    void setGameCenterManager(GameCenterManager *manager);
    void setCellCount(int count);
    int revision() const { return m_revision; }

    // "Unselected cell 1" to "Unselected cell 4", drawn when the board was made.
    Q_INVOKABLE QString cellPicture(int index) const;
    // {name, fast, conversion} for the piece of `player` (a cell state value) on (row, col).
    Q_INVOKABLE QVariantMap animationFor(int row, int col, int player, bool selected) const;
    // The cell's conversion animation has ended: its first pending entry goes.
    Q_INVOKABLE void conversionFinished(int row, int col);

signals:
    void revisionChanged();

private:
    QPointer<GameCenterManager> m_manager;
    std::vector<int> m_pictures;
    int m_revision = 0;
};
