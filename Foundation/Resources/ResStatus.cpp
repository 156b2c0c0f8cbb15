/*
 * Turns an image id into the key of its file and reports the file as given up from its tenth
 * counted failure on.
 */
#include "Foundation/Resources/ResStatus.h"

#include "Foundation/Resources/MPackDataServer.h"

bool ResStatus::isFilePathDirty(int64_t imageId) const
{
    int64_t fileKey = imageId;
    if (GetImageType(imageId) != kMapTileImageType) {
        const TextureHashInfo* record = MPackDataServer::GetInstacne()->GetHashInfo(imageId);
        if (!record)
            return true;
        fileKey = record->FileKey();
    }
    const auto found = m_failures.find(fileKey);
    return found != m_failures.end() && found->second > kToleratedFailures;
}
