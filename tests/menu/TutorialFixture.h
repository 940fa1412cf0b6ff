#pragma once

#include "game/QuietFeedback.h"
#include "match/GameCenterManager.h"
#include "platform/SettingsStore.h"
#include "support/FakeScheduler.h"

#include <QStringList>
#include <QTemporaryDir>

// What the tutorial needs from the application: a settings file of its own with sound and haptics
// on, recording sound and haptics, the fake clock and the match state.
struct TutorialFixture
{
    TutorialFixture()
    {
        SettingsStore::useFile(dir.filePath(QStringLiteral("settings.ini")));
        SettingsStore::shared().setBool(QStringLiteral("sound"), true);
        SettingsStore::shared().setBool(QStringLiteral("haptic"), true);
    }
    ~TutorialFixture() { SettingsStore::useFile({}); }

    // The notifications given so far ("success", "error"), oldest first; impacts are left out.
    QStringList notifications() const
    {
        QStringList kinds;
        for (const auto &event : quiet.feedback.events()) {
            if (!event.isImpact)
                kinds << (event.type == haptics::NotificationType::success ? QStringLiteral("success")
                                                                           : QStringLiteral("error"));
        }
        return kinds;
    }
    int impacts() const
    {
        int count = 0;
        for (const auto &event : quiet.feedback.events())
            count += event.isImpact ? 1 : 0;
        return count;
    }
    QStringList sounds() const { return quiet.played(); }
    void forgetFeedback()
    {
        quiet.feedback.clear();
        quiet.log->entries.clear();
    }

    QTemporaryDir dir;
    QuietFeedback quiet;
    ScopedFakeScheduler clock;
    GameCenterManager manager { CellState::player1 };
};
