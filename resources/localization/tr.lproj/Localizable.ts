<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Vellmoor</name>
    <message>
        <source>ONLINE_BATTLE</source>
        <translation>Online Savaş</translation>
    </message>
    <message>
        <source>VERSUS_AI</source>
        <translation>Yapay Zekâya Karşı</translation>
    </message>
    <message>
        <source>HOW_TO_PLAY</source>
        <translation>Nasıl Oynanır</translation>
    </message>
    <message>
        <source>RATE_US</source>
        <translation>Bizi Puanla</translation>
    </message>
    <message>
        <source>RESET_GAME</source>
        <translation>Oyunu Sıfırla</translation>
    </message>
    <message>
        <source>YOU_SURE</source>
        <translation>Emin misin?</translation>
    </message>
    <message>
        <source>LOSE_PROGRESS</source>
        <translation>Tüm seviye ilerlemen silinecek.</translation>
    </message>
    <message>
        <source>RESET_GAME_2</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>INTO_VALLEY</source>
        <translation>Vadiye Doğru</translation>
    </message>
    <message>
        <source>CROSS_RIVER</source>
        <translation>Nehrin Ötesine</translation>
    </message>
    <message>
        <source>GETTING_HOT</source>
        <translation>Ortam Kızışıyor</translation>
    </message>
    <message>
        <source>BE_CONTINUED</source>
        <translation>Devam Edecek…</translation>
    </message>
    <message>
        <source>ONLY_IF</source>
        <translation>Tabii cesaretin varsa…</translation>
    </message>
    <message>
        <source>FIND_MAPS</source>
        <translation>Keşfedilecek yeni haritalar seni bekliyor</translation>
    </message>
    <message>
        <source>SEALED</source>
        <translation>Mühürlü</translation>
    </message>
    <message>
        <source>FINISH_MAP</source>
        <translation>Mührü kırmak için önceki haritayı bitir</translation>
    </message>
    <message>
        <source>SELECT_PIECE</source>
        <translation>Bir taş seç</translation>
    </message>
    <message>
        <source>WELL_DONE</source>
        <translation>Harika!</translation>
    </message>
    <message>
        <source>CLONE_YOURSELF</source>
        <translation>Yan kareye klonlan</translation>
    </message>
    <message>
        <source>YOU_CLONED_WYRL</source>
        <translation>Wyrl klonlandı!</translation>
    </message>
    <message>
        <source>TELEPORT_YOURSELF</source>
        <translation>İki kare öteye ışınlan</translation>
    </message>
    <message>
        <source>YOU_TELEPORTED</source>
        <translation>Işınlandın!</translation>
    </message>
    <message>
        <source>GETTING_IT</source>
        <translation>Alışıyorsun!</translation>
    </message>
    <message>
        <source>COVERT_BLUE_RED</source>
        <translation>Mavi taşları kırmızıya çevir</translation>
    </message>
    <message>
        <source>YOU_TURNED_BLUE_RED</source>
        <translation>Maviyi kırmızıya çevirdin!</translation>
    </message>
    <message>
        <source>ONE_MORE</source>
        <translation>Şimdi altı taş çevir!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CLONEPIECE</source>
        <translation>Klonla</translation>
    </message>
    <message>
        <source>TUTORIAL_CLONEPIECE</source>
        <translation>Kırmızı taşına, sonra hemen yanındaki parlayan kareye dokun. Taşın yerinde kalır, yanında bir klonu belirir.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_TELEPORTPIECE</source>
        <translation>Işınlan</translation>
    </message>
    <message>
        <source>TUTORIAL_TELEPORTPIECE</source>
        <translation>Taşına, sonra iki adım ötedeki bir kareye dokun. Taşın oraya sıçrar, eski karesi boş kalır.</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_CONVERTPIECE</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>TUTORIAL_CONVERTPIECE</source>
        <translation>Mavi bir taşın yanına in, o taş kırmızıya döner. İndiğin karenin çevresindeki tüm rakipler sana katılır!</translation>
    </message>
    <message>
        <source>TUTORIAL_TITLE_COMPLEXCONVERT</source>
        <translation>Hazırsın!</translation>
    </message>
    <message>
        <source>TUTORIAL_COMPLEXCONVERT</source>
        <translation>Altı mavi taşı kırmızıya çevirdin. Şimdi gerçek savaş zamanı!</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>CONTINUE_CAPITAL</source>
        <translation>DEVAM</translation>
    </message>
    <message>
        <source>MUSIC</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>Kalpler</translation>
    </message>
    <message>
        <source>DESIGNER</source>
        <translation>Tasarım</translation>
    </message>
    <message>
        <source>DEVELOPER</source>
        <translation>Geliştirme</translation>
    </message>
    <message>
        <source>PLAY_ONLINE</source>
        <translation>Online oyna</translation>
    </message>
    <message>
        <source>ONLINE_UNAVAILABLE</source>
        <translation>Online oyun şu anda kullanılamıyor.</translation>
    </message>
    <message>
        <source>INVITE_FRIEND</source>
        <translation>Bir arkadaşını adıyla davet et</translation>
    </message>
    <message>
        <source>PLAYER_NAME</source>
        <translation>Oyuncu adı</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>Davet et</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCHING</source>
        <translation>Rakip aranıyor…</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITING</source>
        <translation>%1 oyuncusunun yanıtı bekleniyor…</translation>
    </message>
    <message>
        <source>MATCHMAKER_ACCEPTED</source>
        <translation>%1 daveti kabul etti, geliyor…</translation>
    </message>
    <message>
        <source>MATCHMAKER_JOINING</source>
        <translation>%1 oyuncusunun oyununa katılınıyor…</translation>
    </message>
    <message>
        <source>MATCHMAKER_FOUND</source>
        <translation>Rakip: %1</translation>
    </message>
    <message>
        <source>MATCHMAKER_FAILED</source>
        <translation>Arama durdu. Lütfen tekrar dene.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CANCELLED</source>
        <translation>Arama iptal edildi</translation>
    </message>
    <message>
        <source>MATCHMAKER_CLOSE</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>MATCHMAKER_SEARCH_AGAIN</source>
        <translation>Yeniden ara</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGNING_IN</source>
        <translation>Oyun servisine giriş yapılıyor…</translation>
    </message>
    <message>
        <source>MATCHMAKER_NOT_SIGNED_IN</source>
        <translation>Oyun servisine giriş yapmadın.</translation>
    </message>
    <message>
        <source>MATCHMAKER_CONNECTION_LOST</source>
        <translation>Oyun servisiyle bağlantı koptu.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNKNOWN_PLAYER</source>
        <translation>%1 adında çevrimiçi bir oyuncu yok.</translation>
    </message>
    <message>
        <source>MATCHMAKER_SELF_INVITE</source>
        <translation>Kendini davet edemezsin.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PLAYER_BUSY</source>
        <translation>%1 oyuncusunun bekleyen çok fazla daveti var. Daha sonra tekrar dene.</translation>
    </message>
    <message>
        <source>MATCHMAKER_INVITE_CLOSED</source>
        <translation>Bu davet artık geçerli değil.</translation>
    </message>
    <message>
        <source>MATCHMAKER_DECLINED</source>
        <translation>%1 davetini reddetti.</translation>
    </message>
    <message>
        <source>MATCHMAKER_EXPIRED</source>
        <translation>%1 oyuncusuna gönderdiğin davetin süresi doldu.</translation>
    </message>
    <message>
        <source>MATCHMAKER_PEER_GONE</source>
        <translation>%1 artık çevrimiçi değil.</translation>
    </message>
    <message>
        <source>MATCHMAKER_WITHDRAWN</source>
        <translation>Davet geri çekildi.</translation>
    </message>
    <message>
        <source>MATCHMAKER_UNREACHABLE</source>
        <translation>Oyun servisine ulaşılamıyor. Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>MATCHMAKER_SIGN_IN_REFUSED</source>
        <translation>Oyun servisi girişi reddetti.</translation>
    </message>
</context>
</TS>
