/*
 * Answers the resource system from the GameStatus singleton and hands its download requests on to
 * DownManager, keeping no state of its own.
 */
#include "Classes/App/GameResourceHost.h"

#include "Classes/App/GameStatus.h"
#include "Classes/Downloads/DownManager.h"

int GameResourceHost::GetAngleMode() const
{
    return GameStatus::GetInstance()->m_mapAngleMode;
}

bool GameResourceHost::IsInGame() const
{
    return GameStatus::GetInstance()->m_inGame;
}

std::string GameResourceHost::GetExtraDataPath() const
{
    return GameStatus::GetInstance()->GetExteraDataPath();
}

void GameResourceHost::RequestDownload(const std::string& relativePath, int64_t imageId, DownloadCallback done)
{
    // The callback is moved on to the manager, so `done` must not be used after this call.
    DownManager::getInstance()->requestAddWithCallBack(relativePath, imageId, std::move(done));
}

void GameResourceHost::DecreaseDownloadCount()
{
    DownManager::getInstance()->DecreaseCount();
}
