/*
 * Creates RDItemCtrlCL cells and keeps one map, in the singleton, from a quality name to its frame
 * and back images.
 */
#include "Classes/Windows/Item/ItemCtrlCLFactoryCL.h"

#include "Classes/Windows/Item/RDItemCtrlCL.h"

RDWnd2DItemCtrl* ItemCtrlCLFactoryCL::CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId,
                                                     RDColor color, int x, int y, int width, int height, uint32_t flags)
{
    return new RDItemCtrlCL(name, parent, imageId, color, x, y, width, height, flags);
}

void ItemCtrlCLFactoryCL::SetQualityColorData(const std::string& quality, uint32_t frameImage, uint32_t backImage)
{
    // Setting a quality again replaces both of its images.
    Instance()->m_QualityColorImageData[quality] = {frameImage, backImage};
}

bool ItemCtrlCLFactoryCL::GetQualityColor(const std::string& quality, int64_t& frameImage, int64_t& backImage)
{
    const auto found = m_QualityColorImageData.find(quality);
    // Looked up with find, so an unknown quality adds no entry and gives 0 for both images.
    const QualityColorImageData images =
        found != m_QualityColorImageData.end() ? found->second : QualityColorImageData();
    frameImage = images.frameImage;
    backImage = images.backImage;
    return true;
}
