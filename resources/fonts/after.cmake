# The bundled fonts, registered at start-up from qrc:/fonts; the Han face only once Chinese shows.
qt_add_resources(vellmoorcore "vellmoor_fonts"
  PREFIX "/fonts"
  BASE resources/fonts
  FILES
    resources/fonts/OrvaniteRegular.ttf
    resources/fonts/TrickyJimmy.ttf
    resources/fonts/ZebrinSpeechBubble.otf
    resources/fonts/OrvaniteHan.otf)
