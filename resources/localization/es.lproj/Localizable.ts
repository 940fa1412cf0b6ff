<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Vellmoor</name>
    <message>
        <source>ONLINE_BATTLE</source>
        <translation>Batalla online</translation>
    </message>
    <message>
        <source>VERSUS_AI</source>
        <translation>Contra la IA</translation>
    </message>
    <message>
        <source>HOW_TO_PLAY</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>RATE_US</source>
        <translation>Valóranos</translation>
    </message>
    <message>
        <source>RESET_GAME</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>YOU_SURE</source>
        <translation>¿Lo confirmas?</translation>
    </message>
    <message>
        <source>LOSE_PROGRESS</source>
        <translation>Perderás todo tu progreso de niveles.</translation>
    </message>
    <message>
        <source>RESET_GAME_2</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>INTO_VALLEY</source>
        <translation>Hacia el valle</translation>
    </message>
    <message>
        <source>CROSS_RIVER</source>
        <translation>Al otro lado del río</translation>
    </message>
    <message>
        <source>GETTING_HOT</source>
        <translation>Esto se calienta</translation>
    </message>
    <message>
        <source>BE_CONTINUED</source>
        <translation>Continuará…</translation>
    </message>
    <message>
        <source>ONLY_IF</source>
        <translation>Solo si te atreves…</translation>
    </message>
    <message>
        <source>FIND_MAPS</source>
        <translation>Hay más mapas esperando a ser descubiertos</translation>
    </message>
    <message>
        <source>SEALED</source>
        <translation>Sellado</translation>
    </message>
    <message>
        <source>FINISH_MAP</source>
        <translation>Completa el mapa anterior para romper el sello</translation>
    </message>
    <message>
        <source>SELECT_PIECE</source>
        <translation>Elige una ficha</translation>
    </message>
    <message>
        <source>WELL_DONE</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>CLONE_YOURSELF</source>
        <translation>Clónate a tu lado</translation>
    </message>
    <message>
        <source>YOU_CLONED_WYRL</source>
        <translation>¡Has clonado a tu Wyrl!</translation>
    </message>
    <message>
        <source>TELEPORT_YOURSELF</source>
        <translation>Salta a dos casillas</translation>
    </message>
    <message>
        <source>YOU_TELEPORTED</source>
        <translation>¡Te has teletransportado!</translation>
    </message>
    <message>
        <source>GETTING_IT</source>
        <translation>¡Le estás pillando el truco!</translation>
    </message>
    <message>
        <source>COVERT_BLUE_RED</source>
        <translation>Convierte fichas azules</translation>
    </message>
    <message>
        <source>YOU_TURNED_BLUE_RED</source>
        <translation>¡El azul se ha vuelto rojo!</translation>
    </message>
    <message>
        <source>ONE_MORE</source>
        <translation>¡Ahora convierte seis!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CLONEPIECE</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>TUTORIAL_CLONEPIECE</source>
        <translation>Toca tu ficha roja y luego una casilla brillante justo al lado. Tu ficha se queda y aparece un clon.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_TELEPORTPIECE</source>
        <translation>Teletransportar</translation>
    </message>
    <message>
        <source>TUTORIAL_TELEPORTPIECE</source>
        <translation>Toca tu ficha y luego una casilla a dos pasos. Salta allí y deja libre su casilla anterior.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CONVERTPIECE</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>TUTORIAL_CONVERTPIECE</source>
        <translation>Cae junto a una ficha azul y se volverá roja. ¡Todos los rivales alrededor de tu casilla de llegada se unen a ti!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_COMPLEXCONVERT</source>
        <translation>¡A jugar!</translation>
    </message>
    <message>
        <source>TUTORIAL_COMPLEXCONVERT</source>
        <translation>Has convertido seis fichas azules en rojas. ¡Hora de batallas de verdad!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>CONTINUE_CAPITAL</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>MUSIC</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>DESIGNER</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>DEVELOPER</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>PLAY_ONLINE</source>
        <translation>Jugar online</translation>
    </message>
    <message>
        <source>ONLINE_UNAVAILABLE</source>
        <translation>El juego online no está disponible ahora mismo.</translation>
    </message>
    <message>
        <source>INVITE_FRIEND</source>
        <translation>Invita a un amigo por su nombre</translation>
    </message>
    <message>
        <source>PLAYER_NAME</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCHING</source>
        <translation>Buscando un rival…</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITING</source>
        <translation>Esperando la respuesta de %1…</translation>
    </message>
    <message>
        <source>MATCHMAKER_ACCEPTED</source>
        <translation>%1 ha aceptado y se está uniendo…</translation>
    </message>
    <message>
        <source>MATCHMAKER_JOINING</source>
        <translation>Uniéndote a la partida de %1…</translation>
    </message>
    <message>
        <source>MATCHMAKER_FOUND</source>
        <translation>Jugando contra %1</translation>
    </message>
    <message>
        <source>MATCHMAKER_FAILED</source>
        <translation>La búsqueda se ha detenido. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CANCELLED</source>
        <translation>Búsqueda cancelada</translation>
    </message>
    <message>
        <source>MATCHMAKER_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCH_AGAIN</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGNING_IN</source>
        <translation>Iniciando sesión en el servicio de juego…</translation>
    </message>
    <message>
        <source>MATCHMAKER_NOT_SIGNED_IN</source>
        <translation>No has iniciado sesión en el servicio de juego.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CONNECTION_LOST</source>
        <translation>Se perdió la conexión con el servicio de juego.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNKNOWN_PLAYER</source>
        <translation>No hay ningún jugador llamado %1 en línea.</translation>
    </message>
    <message>
        <source>MATCHMAKER_SELF_INVITE</source>
        <translation>No puedes invitarte a ti mismo.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PLAYER_BUSY</source>
        <translation>%1 tiene demasiadas invitaciones pendientes. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITE_CLOSED</source>
        <translation>Esa invitación ya no está abierta.</translation>
    </message>
    <message>
        <source>MATCHMAKER_DECLINED</source>
        <translation>%1 ha rechazado tu invitación.</translation>
    </message>
    <message>
        <source>MATCHMAKER_EXPIRED</source>
        <translation>Tu invitación a %1 ha caducado.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PEER_GONE</source>
        <translation>%1 ya no está en línea.</translation>
    </message>
    <message>
        <source>MATCHMAKER_WITHDRAWN</source>
        <translation>La invitación se ha retirado.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNREACHABLE</source>
        <translation>No se puede conectar con el servicio de juego. Reintentando…</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGN_IN_REFUSED</source>
        <translation>El servicio de juego ha rechazado el inicio de sesión.</translation>
    </message>
</context>
</TS>
