<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Vellmoor</name>
    <message>
        <source>ONLINE_BATTLE</source>
        <translation>Online-Duell</translation>
    </message>
    <message>
        <source>VERSUS_AI</source>
        <translation>Gegen die KI</translation>
    </message>
    <message>
        <source>HOW_TO_PLAY</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>RATE_US</source>
        <translation>Bewerte uns</translation>
    </message>
    <message>
        <source>RESET_GAME</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>YOU_SURE</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>LOSE_PROGRESS</source>
        <translation>Dein gesamter Level-Fortschritt geht verloren.</translation>
    </message>
    <message>
        <source>RESET_GAME_2</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>INTO_VALLEY</source>
        <translation>Hinab ins Tal</translation>
    </message>
    <message>
        <source>CROSS_RIVER</source>
        <translation>Über den Fluss</translation>
    </message>
    <message>
        <source>GETTING_HOT</source>
        <translation>Jetzt wird's heiß</translation>
    </message>
    <message>
        <source>BE_CONTINUED</source>
        <translation>Fortsetzung folgt …</translation>
    </message>
    <message>
        <source>ONLY_IF</source>
        <translation>Nur wer sich traut …</translation>
    </message>
    <message>
        <source>FIND_MAPS</source>
        <translation>Bald gibt es hier mehr zu entdecken</translation>
    </message>
    <message>
        <source>SEALED</source>
        <translation>Versiegelt</translation>
    </message>
    <message>
        <source>FINISH_MAP</source>
        <translation>Schließe die vorige Karte ab, um das Siegel zu brechen</translation>
    </message>
    <message>
        <source>SELECT_PIECE</source>
        <translation>Wähle einen Stein</translation>
    </message>
    <message>
        <source>WELL_DONE</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>CLONE_YOURSELF</source>
        <translation>Klone dich nebenan</translation>
    </message>
    <message>
        <source>YOU_CLONED_WYRL</source>
        <translation>Du hast deinen Wyrl geklont!</translation>
    </message>
    <message>
        <source>TELEPORT_YOURSELF</source>
        <translation>Zwei Felder teleportieren</translation>
    </message>
    <message>
        <source>YOU_TELEPORTED</source>
        <translation>Du hast dich teleportiert!</translation>
    </message>
    <message>
        <source>GETTING_IT</source>
        <translation>Du hast den Dreh raus!</translation>
    </message>
    <message>
        <source>COVERT_BLUE_RED</source>
        <translation>Färbe blaue Steine rot</translation>
    </message>
    <message>
        <source>YOU_TURNED_BLUE_RED</source>
        <translation>Aus Blau wurde Rot!</translation>
    </message>
    <message>
        <source>ONE_MORE</source>
        <translation>Jetzt sechs umfärben!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CLONEPIECE</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>TUTORIAL_CLONEPIECE</source>
        <translation>Tippe auf deinen roten Stein und dann auf ein leuchtendes Feld direkt daneben. Dein Stein bleibt stehen und ein Klon erscheint.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_TELEPORTPIECE</source>
        <translation>Teleportieren</translation>
    </message>
    <message>
        <source>TUTORIAL_TELEPORTPIECE</source>
        <translation>Tippe auf deinen Stein und dann auf ein Feld zwei Schritte entfernt. Er springt dorthin und sein altes Feld wird frei.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CONVERTPIECE</source>
        <translation>Umfärben</translation>
    </message>
    <message>
        <source>TUTORIAL_CONVERTPIECE</source>
        <translation>Lande neben einem blauen Stein, und er wird rot. Alle Gegner rund um dein Zielfeld laufen zu dir über!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_COMPLEXCONVERT</source>
        <translation>Du bist bereit!</translation>
    </message>
    <message>
        <source>TUTORIAL_COMPLEXCONVERT</source>
        <translation>Du hast sechs blaue Steine rot gefärbt. Zeit für echte Duelle!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>CONTINUE_CAPITAL</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>MUSIC</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>Herzen</translation>
    </message>
    <message>
        <source>DESIGNER</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>DEVELOPER</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>PLAY_ONLINE</source>
        <translation>Online spielen</translation>
    </message>
    <message>
        <source>ONLINE_UNAVAILABLE</source>
        <translation>Online spielen ist gerade nicht möglich.</translation>
    </message>
    <message>
        <source>INVITE_FRIEND</source>
        <translation>Freunde per Namen einladen</translation>
    </message>
    <message>
        <source>PLAYER_NAME</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCHING</source>
        <translation>Suche nach einem Gegner …</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITING</source>
        <translation>Warte auf die Antwort von %1 …</translation>
    </message>
    <message>
        <source>MATCHMAKER_ACCEPTED</source>
        <translation>%1 hat angenommen und kommt gleich …</translation>
    </message>
    <message>
        <source>MATCHMAKER_JOINING</source>
        <translation>Trete dem Spiel von %1 bei …</translation>
    </message>
    <message>
        <source>MATCHMAKER_FOUND</source>
        <translation>Spiel gegen %1</translation>
    </message>
    <message>
        <source>MATCHMAKER_FAILED</source>
        <translation>Die Suche wurde unterbrochen. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CANCELLED</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message>
        <source>MATCHMAKER_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCH_AGAIN</source>
        <translation>Neu suchen</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGNING_IN</source>
        <translation>Anmeldung beim Spieldienst …</translation>
    </message>
    <message>
        <source>MATCHMAKER_NOT_SIGNED_IN</source>
        <translation>Du bist nicht beim Spieldienst angemeldet.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CONNECTION_LOST</source>
        <translation>Die Verbindung zum Spieldienst ist abgebrochen.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNKNOWN_PLAYER</source>
        <translation>Niemand namens %1 ist gerade online.</translation>
    </message>
    <message>
        <source>MATCHMAKER_SELF_INVITE</source>
        <translation>Du kannst dich nicht selbst einladen.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PLAYER_BUSY</source>
        <translation>%1 hat zu viele offene Einladungen. Versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITE_CLOSED</source>
        <translation>Diese Einladung gilt nicht mehr.</translation>
    </message>
    <message>
        <source>MATCHMAKER_DECLINED</source>
        <translation>%1 hat deine Einladung abgelehnt.</translation>
    </message>
    <message>
        <source>MATCHMAKER_EXPIRED</source>
        <translation>Deine Einladung an %1 ist abgelaufen.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PEER_GONE</source>
        <translation>%1 ist nicht mehr online.</translation>
    </message>
    <message>
        <source>MATCHMAKER_WITHDRAWN</source>
        <translation>Die Einladung wurde zurückgezogen.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNREACHABLE</source>
        <translation>Der Spieldienst ist nicht erreichbar. Neuer Versuch läuft …</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGN_IN_REFUSED</source>
        <translation>Der Spieldienst hat die Anmeldung abgelehnt.</translation>
    </message>
</context>
</TS>
