#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// The graphics options of the MOBA mode.
class MOBASetting final : public XmlConvBase {
public:
    MOBASetting() { InitClassInfo(); }
    void InitClassInfo() override;

    int m_GraphicQuality = 0;
    int m_GamePerformance = 0;
};
