// maps/: each source becomes a map file in map.zip. The art step draws their overview pictures.
#include "GameData/Maps/TerrainDataServer.h"
#include "tools/ResourceBuilder/Core/ZipWriter.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

namespace Resources {

void BuildMaps(BuildContext& context)
{
    context.maps = ReadMapSources(context.sources);
    if (context.maps.empty())
        return;
    ZipWriter archive;
    for (const MapSource& source : context.maps)
        archive.Add(TerrainDataServer::GetFileName(source.key), TerrainDataServer::WriteStr(source.map), source.origin);
    context.output.Put(TerrainDataServer::kArchiveName, archive.Finish(), {context.sources / "maps"});
}

}  // namespace Resources
