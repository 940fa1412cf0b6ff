/*
 * Holds the process-wide service pointer, which stays null until setShared installs one and is not
 * owned here.
 */
#include "platform/gameservice/GameService.h"

namespace gameservice {
namespace {
GameService *g_shared = nullptr;
}

GameService *GameService::shared()
{
    return g_shared;
}

void GameService::setShared(GameService *service)
{
    g_shared = service;
}

} // namespace gameservice
