/*
 * Opens the two archives that share one file name, the update one from the extra data folder and
 * the base one from "res/" below the working path, and reads their entries as text.
 */
#include "Classes/LuaCom/ScriptArchives.h"

#include "Classes/App/GameStatus.h"
#include "Foundation/Core/FileBase.h"
#include "Platform/Engine/ZipArchive.h"

ScriptArchives::ScriptArchives(std::string fileName) : m_fileName(std::move(fileName)) {}

// Defined here, where Engine::ZipArchive is complete, as the unique_ptr members need for deleting.
ScriptArchives::~ScriptArchives() = default;

void ScriptArchives::load()
{
    m_update = Engine::ZipArchive::Open(GameStatus::GetInstance()->GetExteraDataPath() + "/" + m_fileName);
    m_base = Engine::ZipArchive::Open(FileBase::GetInstance()->GetCurWorkPath() + "res/" + m_fileName);
}

void ScriptArchives::reload()
{
    m_cache.clear();
    load();
}

std::optional<std::string> ScriptArchives::ReadText(const Archive& archive, const std::string& entry)
{
    const auto bytes = archive ? archive->Read(entry) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    // The bytes "abc\0xyz" give "abc"; without a zero byte find returns npos and the whole entry
    // is kept.
    return bytes->substr(0, bytes->find('\0'));
}
