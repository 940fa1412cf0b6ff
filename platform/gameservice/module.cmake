list(APPEND VELLMOOR_SOURCES
  platform/gameservice/GameService.h platform/gameservice/GameService.cpp
  platform/gameservice/Mailbox.h platform/gameservice/Mailbox.cpp
  platform/gameservice/RepeatedWarning.h platform/gameservice/RepeatedWarning.cpp
  platform/gameservice/ProtocolGameService.h platform/gameservice/ProtocolGameService.cpp
  platform/gameservice/ClientMatch.h platform/gameservice/ClientMatch.cpp
  platform/gameservice/ClientMatchmaker.h platform/gameservice/ClientMatchmaker.cpp
  platform/gameservice/WebSocketGameService.h platform/gameservice/WebSocketGameService.cpp
  platform/gameservice/WebSocketLink.h platform/gameservice/WebSocketLink.cpp
  platform/gameservice/InvitePromptModel.h platform/gameservice/InvitePromptModel.cpp
)
# The client speaks the server's protocol through the protocol library only.
list(APPEND VELLMOOR_LIBS vellmoor_protocol)
