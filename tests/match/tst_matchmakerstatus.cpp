// What the matchmaker sheet shows at each stage of the sign-in and the search, and how it words it.
#include "match/MatchmakerStatus.h"

#include <QSet>
#include <QTest>

using namespace matchmakersheet;
using Phase = gameservice::Matchmaker::Phase;
using Reason = gameservice::Error::Reason;

namespace {
// Expected result of one row: the stage together with the fields of its Look, in the same order as
// describe prints them.
struct Shown
{
    Stage stage;
    // Message key of the text shown for the stage.
    QString key;
    // Whether the sheet shows work in progress. In every row here this is true exactly when the
    // close key is CANCEL.
    bool busy;
    // Whether the player may send an invitation.
    bool canInvite;
    // Whether the sheet offers another search.
    bool canSearchAgain;
    // Key of the button that closes the sheet: CANCEL while work runs, MATCHMAKER_CLOSE once it
    // has ended.
    QString closeKey;
    bool operator==(const Shown &) const = default;
};

// Expected and actual results both go through this one function and are compared as strings, so a
// failing row prints every field at once.
QString describe(const Shown &s)
{
    return QStringLiteral("stage %1 %2 busy=%3 invite=%4 again=%5 %6")
        .arg(int(s.stage))
        .arg(s.key)
        .arg(s.busy)
        .arg(s.canInvite)
        .arg(s.canSearchAgain)
        .arg(s.closeKey);
}

// The eleven failure reasons that everyMessageIsItsOwnInEveryLanguage pairs with Stage::failed,
// each expected to read differently.
const QList<Reason> allReasons = { Reason::other, Reason::notSignedIn, Reason::connectionLost,
    Reason::unknownPlayer, Reason::selfInvite, Reason::busy, Reason::inviteClosed, Reason::declined,
    Reason::expired, Reason::peerGone, Reason::withdrawn };
// Every message must be translated into each of these six languages.
const QStringList languages = { "en", "tr", "de", "fr", "es", "zh-Hans" };
} // namespace

class MatchmakerStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void eachStageShowsItsOwnMessageAndControls_data()
    {
        // hasService, signIn, hasMatchmaker and phase feed stage(); failure feeds only look().
        QTest::addColumn<bool>("hasService");
        QTest::addColumn<SignIn>("signIn");
        QTest::addColumn<bool>("hasMatchmaker");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<Reason>("failure");
        QTest::addColumn<QString>("expected");

        // A true `signedIn` overrides the trailing `signIn` argument. Otherwise that argument is
        // used, pending by default. For example, the unreachable row passes false and
        // SignIn::unreachable.
        const auto row = [](const char *name, bool service, bool signedIn, bool matchmaker, Phase phase,
                             Reason failure, Shown shown, SignIn signIn = SignIn::pending) {
            QTest::newRow(name) << service << (signedIn ? SignIn::signedIn : signIn) << matchmaker << phase
                                << failure << describe(shown);
        };
        const QString cancel = "CANCEL", close = "MATCHMAKER_CLOSE";
        using S = Stage;
        row("no game service", false, false, false, Phase::idle, Reason::other,
            { S::unavailable, "ONLINE_UNAVAILABLE", false, false, false, close });
        // Before the sign-in no search runs, so nothing says that none was found.
        row("not signed in yet", true, false, false, Phase::idle, Reason::other,
            { S::signingIn, "MATCHMAKER_SIGNING_IN", true, false, false, cancel });
        // Unreachable stays busy with CANCEL because the sign-in is tried again. A refusal is
        // final, so it shows MATCHMAKER_CLOSE instead.
        row("service out of reach, still trying", true, false, false, Phase::idle, Reason::other,
            { S::unreachable, "MATCHMAKER_UNREACHABLE", true, false, false, cancel }, SignIn::unreachable);
        row("sign-in turned down", true, false, false, Phase::idle, Reason::other,
            { S::signInRefused, "MATCHMAKER_SIGN_IN_REFUSED", false, false, false, close }, SignIn::refused);
        // A service that signed in but made no matchmaker is shown the same as having no service.
        row("the service made no matchmaker", true, true, false, Phase::idle, Reason::other,
            { S::unavailable, "ONLINE_UNAVAILABLE", false, false, false, close });
        // Once a matchmaker exists, the idle phase already reads as searching.
        row("made, not yet started", true, true, true, Phase::idle, Reason::other,
            { S::searching, "MATCHMAKER_SEARCHING", true, true, false, cancel });
        row("searching", true, true, true, Phase::searching, Reason::other,
            { S::searching, "MATCHMAKER_SEARCHING", true, true, false, cancel });
        // While a matchmaker exists, its phase decides the stage, even though the sign-in has
        // dropped.
        row("signed out under a search, not yet told", true, false, true, Phase::searching, Reason::other,
            { S::searching, "MATCHMAKER_SEARCHING", true, true, false, cancel });
        row("inviting", true, true, true, Phase::inviting, Reason::other,
            { S::inviting, "MATCHMAKER_INVITING", true, true, false, cancel });
        // After acceptance the player can no longer invite, though the sheet stays busy until the
        // game is joined.
        row("invitation accepted", true, true, true, Phase::invitationAccepted, Reason::other,
            { S::invitationAccepted, "MATCHMAKER_ACCEPTED", true, false, false, cancel });
        row("joining", true, true, true, Phase::joining, Reason::other,
            { S::joining, "MATCHMAKER_JOINING", true, false, false, cancel });
        // Found and cancelled end the sheet, so it is neither busy nor open to invitations and
        // only closes.
        row("found", true, true, true, Phase::found, Reason::other,
            { S::found, "MATCHMAKER_FOUND", false, false, false, close });
        row("cancelled", true, true, true, Phase::cancelled, Reason::other,
            { S::cancelled, "MATCHMAKER_CANCELLED", false, false, false, close });
        // Each failure ends the search but offers another, and it may invite while signed in. The
        // failure reason picks the message key.
        row("failed for no known reason", true, true, true, Phase::failed, Reason::other,
            { S::failed, "MATCHMAKER_FAILED", false, true, true, close });
        row("invitation declined", true, true, true, Phase::failed, Reason::declined,
            { S::failed, "MATCHMAKER_DECLINED", false, true, true, close });
        row("no such player", true, true, true, Phase::failed, Reason::unknownPlayer,
            { S::failed, "MATCHMAKER_UNKNOWN_PLAYER", false, true, true, close });
        // Without a link an invitation cannot go; another search waits for the sign-in.
        row("connection lost", true, false, true, Phase::failed, Reason::connectionLost,
            { S::failed, "MATCHMAKER_CONNECTION_LOST", false, false, true, close });
        // Signed out for good, the sheet offers neither an invitation nor another search.
        row("not signed in", true, false, true, Phase::failed, Reason::notSignedIn,
            { S::failed, "MATCHMAKER_NOT_SIGNED_IN", false, false, false, close });
    }

    void eachStageShowsItsOwnMessageAndControls()
    {
        QFETCH(bool, hasService);
        QFETCH(SignIn, signIn);
        QFETCH(bool, hasMatchmaker);
        QFETCH(Phase, phase);
        QFETCH(Reason, failure);
        QFETCH(QString, expected);
        // The stage comes from the four inputs alone. The failure reason enters only when the look
        // is chosen.
        const Stage s = stage(hasService, signIn, hasMatchmaker, phase);
        const Look l = look(s, failure);
        QCOMPARE(describe({ s, l.messageKey, l.busy, l.canInvite, l.canSearchAgain, l.closeKey }), expected);
    }

    // The sign-in as the last answer left it: a success wins; a failure to reach the service is
    // tried again, any other is final.
    void theSignInFollowsTheLastAnswer()
    {
        using R = std::optional<Reason>;
        // The second case shows that a failure left over from an earlier answer is ignored once
        // signed in.
        const QList<std::tuple<bool, R, SignIn>> cases = {
            { true, std::nullopt, SignIn::signedIn },
            { true, R(Reason::connectionLost), SignIn::signedIn },
            { false, std::nullopt, SignIn::pending },
            { false, R(Reason::connectionLost), SignIn::unreachable },
            { false, R(Reason::other), SignIn::refused },
        };
        // QCOMPARE returns from the test on the first mismatch, so later cases are not checked
        // after a failure.
        for (const auto &[signedIn, failure, expected] : cases)
            QCOMPARE(signIn(signedIn, failure), expected);
    }

    void messagesAreWordedInThePlayersLanguageWithTheNameAsTyped_data()
    {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<Reason>("failure");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("signing in") << Stage::signingIn << Reason::other << "en"
                                    << "Signing in to the game service…";
        QTest::newRow("searching") << Stage::searching << Reason::other << "en"
                                   << "Looking for an opponent…";
        QTest::newRow("inviting") << Stage::inviting << Reason::other << "en"
                                  << "Waiting for Zoë %2 to answer…";
        QTest::newRow("accepted") << Stage::invitationAccepted << Reason::other << "en"
                                  << "Zoë %2 accepted and is on the way…";
        QTest::newRow("joining") << Stage::joining << Reason::other << "es"
                                 << "Uniéndote a la partida de Zoë %2…";
        QTest::newRow("found") << Stage::found << Reason::other << "tr"
                               << "Rakip: Zoë %2";
        QTest::newRow("declined") << Stage::failed << Reason::declined << "de"
                                  << "Zoë %2 hat deine Einladung abgelehnt.";
        QTest::newRow("not signed in") << Stage::failed << Reason::notSignedIn << "zh-Hans"
                                       << "你尚未登录游戏服务。";
        QTest::newRow("cancelled") << Stage::cancelled << Reason::other << "fr"
                                   << "Recherche annulée";
        // For an unknown language the text falls back to the message key itself.
        QTest::newRow("unknown language") << Stage::inviting << Reason::other << "xx"
                                          << "MATCHMAKER_INVITING";
    }

    void messagesAreWordedInThePlayersLanguageWithTheNameAsTyped()
    {
        QFETCH(Stage, stage);
        QFETCH(Reason, failure);
        QFETCH(QString, language);
        QFETCH(QString, text);
        // A name that looks like a placeholder stays as typed.
        QCOMPARE(message(look(stage, failure), QStringLiteral("Zoë %2"), language), text);
    }

    // Each stage and each failure reads differently, in every language, and none falls back to
    // its key.
    void everyMessageIsItsOwnInEveryLanguage()
    {
        // One look per stage other than failed, plus one per failure reason. Failed appears only
        // through the reasons, since its text depends on them.
        QList<Look> looks;
        for (Stage s : { Stage::unavailable, Stage::signingIn, Stage::unreachable, Stage::signInRefused,
                 Stage::searching, Stage::inviting, Stage::invitationAccepted, Stage::joining, Stage::found,
                 Stage::cancelled })
            looks.append(look(s));
        for (Reason reason : allReasons)
            looks.append(look(Stage::failed, reason));
        for (const QString &language : languages) {
            QSet<QString> texts;
            for (const Look &l : looks) {
                const QString text = message(l, QStringLiteral("Bob"), language);
                // A text equal to its key means no translation was found, as in the
                // unknown-language row.
                QVERIFY2(text != QLatin1String(l.messageKey), qPrintable(language + ": " + l.messageKey));
                texts.insert(text);
                // The close key and the search-again key are checked the same way, through a
                // throwaway Look that uses the key as its message.
                for (const char *key : { l.closeKey, "MATCHMAKER_SEARCH_AGAIN" })
                    QVERIFY2(
                        message(Look { key, false, false, false, key }, {}, language) != QLatin1String(key),
                        qPrintable(language + ": " + key));
            }
            // The set merges equal texts, so its size matches the 21 looks only if no two looks
            // share a text in this language.
            QCOMPARE(texts.size(), looks.size());
        }
    }
};

QTEST_MAIN(MatchmakerStatusTest)
#include "tst_matchmakerstatus.moc"
