// What the layout and the script manager share: a base and an update archive, and a cache of their texts.
// An entry answers to its name in GBK and in UTF-8.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class ZipArchive;
}

class ScriptArchives {
public:
    /// Opens those of the two archives that exist.
    void load();
    /// The same with an empty cache.
    void reload();

protected:
    using Archive = std::unique_ptr<Engine::ZipArchive>;

    explicit ScriptArchives(std::string fileName);
    ~ScriptArchives();

    /// The entry up to its first zero byte; nothing when it or the archive is absent.
    static std::optional<std::string> ReadText(const Archive& archive, const std::string& entry);

    std::map<std::string, std::string> m_cache;
    Archive m_base;
    Archive m_update;

private:
    std::string m_fileName;
};
