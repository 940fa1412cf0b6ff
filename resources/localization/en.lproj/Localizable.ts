<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Vellmoor</name>
    <message>
        <source>ONLINE_BATTLE</source>
        <translation>Online Battle</translation>
    </message>
    <message>
        <source>VERSUS_AI</source>
        <translation>Play vs AI</translation>
    </message>
    <message>
        <source>HOW_TO_PLAY</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>RATE_US</source>
        <translation>Rate Us</translation>
    </message>
    <message>
        <source>RESET_GAME</source>
        <translation>Reset Game</translation>
    </message>
    <message>
        <source>YOU_SURE</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>LOSE_PROGRESS</source>
        <translation>All your level progress will be lost.</translation>
    </message>
    <message>
        <source>RESET_GAME_2</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>INTO_VALLEY</source>
        <translation>Into the Valley</translation>
    </message>
    <message>
        <source>CROSS_RIVER</source>
        <translation>Cross the River</translation>
    </message>
    <message>
        <source>GETTING_HOT</source>
        <translation>Getting Hot</translation>
    </message>
    <message>
        <source>BE_CONTINUED</source>
        <translation>To Be Continued…</translation>
    </message>
    <message>
        <source>ONLY_IF</source>
        <translation>Only if you dare…</translation>
    </message>
    <message>
        <source>FIND_MAPS</source>
        <translation>More maps are waiting to be found</translation>
    </message>
    <message>
        <source>SEALED</source>
        <translation>Sealed</translation>
    </message>
    <message>
        <source>FINISH_MAP</source>
        <translation>Finish the previous map to break the seal</translation>
    </message>
    <message>
        <source>SELECT_PIECE</source>
        <translation>Select a piece</translation>
    </message>
    <message>
        <source>WELL_DONE</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>CLONE_YOURSELF</source>
        <translation>Clone to a cell next door</translation>
    </message>
    <message>
        <source>YOU_CLONED_WYRL</source>
        <translation>You cloned your Wyrl!</translation>
    </message>
    <message>
        <source>TELEPORT_YOURSELF</source>
        <translation>Teleport two cells away</translation>
    </message>
    <message>
        <source>YOU_TELEPORTED</source>
        <translation>You teleported!</translation>
    </message>
    <message>
        <source>GETTING_IT</source>
        <translation>You're getting it!</translation>
    </message>
    <message>
        <source>COVERT_BLUE_RED</source>
        <translation>Turn blue pieces red</translation>
    </message>
    <message>
        <source>YOU_TURNED_BLUE_RED</source>
        <translation>You turned blue into red!</translation>
    </message>
    <message>
        <source>ONE_MORE</source>
        <translation>Now turn six red!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CLONEPIECE</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>TUTORIAL_CLONEPIECE</source>
        <translation>Tap your red piece, then a glowing cell right next to it. Your piece stays and a clone appears.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_TELEPORTPIECE</source>
        <translation>Teleport</translation>
    </message>
    <message>
        <source>TUTORIAL_TELEPORTPIECE</source>
        <translation>Tap your piece, then a cell two steps away. It jumps there and leaves its old cell empty.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CONVERTPIECE</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>TUTORIAL_CONVERTPIECE</source>
        <translation>Land next to a blue piece and it turns red. Every enemy around your landing cell joins you!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_COMPLEXCONVERT</source>
        <translation>You're ready!</translation>
    </message>
    <message>
        <source>TUTORIAL_COMPLEXCONVERT</source>
        <translation>You turned six blue pieces red. Time for real battles!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>CONTINUE_CAPITAL</source>
        <translation>CONTINUE</translation>
    </message>
    <message>
        <source>MUSIC</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>DESIGNER</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>DEVELOPER</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>PLAY_ONLINE</source>
        <translation>Play online</translation>
    </message>
    <message>
        <source>ONLINE_UNAVAILABLE</source>
        <translation>Online play is not available right now.</translation>
    </message>
    <message>
        <source>INVITE_FRIEND</source>
        <translation>Invite a friend by name</translation>
    </message>
    <message>
        <source>PLAYER_NAME</source>
        <translation>Player name</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCHING</source>
        <translation>Looking for an opponent…</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITING</source>
        <translation>Waiting for %1 to answer…</translation>
    </message>
    <message>
        <source>MATCHMAKER_ACCEPTED</source>
        <translation>%1 accepted and is on the way…</translation>
    </message>
    <message>
        <source>MATCHMAKER_JOINING</source>
        <translation>Joining %1's game…</translation>
    </message>
    <message>
        <source>MATCHMAKER_FOUND</source>
        <translation>Playing against %1</translation>
    </message>
    <message>
        <source>MATCHMAKER_FAILED</source>
        <translation>The search stopped. Please try again.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CANCELLED</source>
        <translation>Search cancelled</translation>
    </message>
    <message>
        <source>MATCHMAKER_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCH_AGAIN</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGNING_IN</source>
        <translation>Signing in to the game service…</translation>
    </message>
    <message>
        <source>MATCHMAKER_NOT_SIGNED_IN</source>
        <translation>You are not signed in to the game service.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CONNECTION_LOST</source>
        <translation>The connection to the game service was lost.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNKNOWN_PLAYER</source>
        <translation>No player called %1 is online.</translation>
    </message>
    <message>
        <source>MATCHMAKER_SELF_INVITE</source>
        <translation>You can't invite yourself.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PLAYER_BUSY</source>
        <translation>%1 has too many invitations waiting. Try again later.</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITE_CLOSED</source>
        <translation>That invitation is no longer open.</translation>
    </message>
    <message>
        <source>MATCHMAKER_DECLINED</source>
        <translation>%1 declined your invitation.</translation>
    </message>
    <message>
        <source>MATCHMAKER_EXPIRED</source>
        <translation>Your invitation to %1 expired.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PEER_GONE</source>
        <translation>%1 is no longer online.</translation>
    </message>
    <message>
        <source>MATCHMAKER_WITHDRAWN</source>
        <translation>The invitation was withdrawn.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNREACHABLE</source>
        <translation>Can't reach the game service. Trying again…</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGN_IN_REFUSED</source>
        <translation>The game service turned down the sign-in.</translation>
    </message>
</context>
</TS>
