#include "Classes/App/GameResourceHost.h"

#include "Classes/App/GameStatus.h"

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

void GameResourceHost::RequestDownload(const std::string& relativePath, int64_t /*imageId*/, DownloadCallback done)
{
    // TODO(DownManager): hand the request over instead of refusing it.
    done(relativePath, false, false);
}

void GameResourceHost::DecreaseDownloadCount()
{
    // TODO(DownManager): count one download less.
}
