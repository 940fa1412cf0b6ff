<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Vellmoor</name>
    <message>
        <source>ONLINE_BATTLE</source>
        <translation>Duel en ligne</translation>
    </message>
    <message>
        <source>VERSUS_AI</source>
        <translation>Contre l'IA</translation>
    </message>
    <message>
        <source>HOW_TO_PLAY</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>RATE_US</source>
        <translation>Note-nous</translation>
    </message>
    <message>
        <source>RESET_GAME</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>YOU_SURE</source>
        <translation>Tu confirmes ?</translation>
    </message>
    <message>
        <source>LOSE_PROGRESS</source>
        <translation>Toute ta progression dans les niveaux sera perdue.</translation>
    </message>
    <message>
        <source>RESET_GAME_2</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>INTO_VALLEY</source>
        <translation>Vers la vallée</translation>
    </message>
    <message>
        <source>CROSS_RIVER</source>
        <translation>Au-delà de la rivière</translation>
    </message>
    <message>
        <source>GETTING_HOT</source>
        <translation>Ça chauffe !</translation>
    </message>
    <message>
        <source>BE_CONTINUED</source>
        <translation>À suivre…</translation>
    </message>
    <message>
        <source>ONLY_IF</source>
        <translation>Seulement si tu oses…</translation>
    </message>
    <message>
        <source>FIND_MAPS</source>
        <translation>D'autres cartes attendent d'être découvertes</translation>
    </message>
    <message>
        <source>SEALED</source>
        <translation>Scellée</translation>
    </message>
    <message>
        <source>FINISH_MAP</source>
        <translation>Termine la carte précédente pour briser le sceau</translation>
    </message>
    <message>
        <source>SELECT_PIECE</source>
        <translation>Choisis un pion</translation>
    </message>
    <message>
        <source>WELL_DONE</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>CLONE_YOURSELF</source>
        <translation>Clone-toi juste à côté</translation>
    </message>
    <message>
        <source>YOU_CLONED_WYRL</source>
        <translation>Tu as cloné ton Wyrl !</translation>
    </message>
    <message>
        <source>TELEPORT_YOURSELF</source>
        <translation>Téléporte-toi à deux cases</translation>
    </message>
    <message>
        <source>YOU_TELEPORTED</source>
        <translation>Téléportation réussie !</translation>
    </message>
    <message>
        <source>GETTING_IT</source>
        <translation>Tu prends le coup !</translation>
    </message>
    <message>
        <source>COVERT_BLUE_RED</source>
        <translation>Convertis les pions bleus</translation>
    </message>
    <message>
        <source>YOU_TURNED_BLUE_RED</source>
        <translation>Le bleu est devenu rouge !</translation>
    </message>
    <message>
        <source>ONE_MORE</source>
        <translation>Convertis-en six !</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CLONEPIECE</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>TUTORIAL_CLONEPIECE</source>
        <translation>Touche ton pion rouge, puis une case lumineuse juste à côté. Ton pion reste en place et un clone apparaît.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_TELEPORTPIECE</source>
        <translation>Téléporter</translation>
    </message>
    <message>
        <source>TUTORIAL_TELEPORTPIECE</source>
        <translation>Touche ton pion, puis une case à deux pas. Il y saute et libère son ancienne case.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CONVERTPIECE</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>TUTORIAL_CONVERTPIECE</source>
        <translation>Pose-toi à côté d'un pion bleu et il devient rouge. Tous les ennemis autour de ta case d'arrivée te rejoignent !</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_COMPLEXCONVERT</source>
        <translation>C'est parti !</translation>
    </message>
    <message>
        <source>TUTORIAL_COMPLEXCONVERT</source>
        <translation>Tu as converti six pions bleus. Place aux vrais duels !</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>CONTINUE_CAPITAL</source>
        <translation>CONTINUER</translation>
    </message>
    <message>
        <source>MUSIC</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>DESIGNER</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>DEVELOPER</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>PLAY_ONLINE</source>
        <translation>Jouer en ligne</translation>
    </message>
    <message>
        <source>ONLINE_UNAVAILABLE</source>
        <translation>Le jeu en ligne n'est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>INVITE_FRIEND</source>
        <translation>Invite un ami par son nom</translation>
    </message>
    <message>
        <source>PLAYER_NAME</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCHING</source>
        <translation>Recherche d'un adversaire…</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITING</source>
        <translation>En attente de la réponse de %1…</translation>
    </message>
    <message>
        <source>MATCHMAKER_ACCEPTED</source>
        <translation>%1 a accepté et arrive…</translation>
    </message>
    <message>
        <source>MATCHMAKER_JOINING</source>
        <translation>Connexion à la partie de %1…</translation>
    </message>
    <message>
        <source>MATCHMAKER_FOUND</source>
        <translation>Partie contre %1</translation>
    </message>
    <message>
        <source>MATCHMAKER_FAILED</source>
        <translation>La recherche s'est arrêtée. Réessaie.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CANCELLED</source>
        <translation>Recherche annulée</translation>
    </message>
    <message>
        <source>MATCHMAKER_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCH_AGAIN</source>
        <translation>Chercher à nouveau</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGNING_IN</source>
        <translation>Connexion au service de jeu…</translation>
    </message>
    <message>
        <source>MATCHMAKER_NOT_SIGNED_IN</source>
        <translation>Tu n'es pas connecté au service de jeu.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CONNECTION_LOST</source>
        <translation>La connexion au service de jeu a été perdue.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNKNOWN_PLAYER</source>
        <translation>Aucun joueur nommé %1 n'est en ligne.</translation>
    </message>
    <message>
        <source>MATCHMAKER_SELF_INVITE</source>
        <translation>Tu ne peux pas t'inviter toi-même.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PLAYER_BUSY</source>
        <translation>%1 a trop d'invitations en attente. Réessaie plus tard.</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITE_CLOSED</source>
        <translation>Cette invitation n'est plus valable.</translation>
    </message>
    <message>
        <source>MATCHMAKER_DECLINED</source>
        <translation>%1 a refusé ton invitation.</translation>
    </message>
    <message>
        <source>MATCHMAKER_EXPIRED</source>
        <translation>Ton invitation à %1 a expiré.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PEER_GONE</source>
        <translation>%1 n'est plus en ligne.</translation>
    </message>
    <message>
        <source>MATCHMAKER_WITHDRAWN</source>
        <translation>L'invitation a été retirée.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNREACHABLE</source>
        <translation>Impossible de joindre le service de jeu. Nouvel essai…</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGN_IN_REFUSED</source>
        <translation>Le service de jeu a refusé la connexion.</translation>
    </message>
</context>
</TS>
