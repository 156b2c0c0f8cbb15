#pragma once

#include "Foundation/Drawing/RDTypes.h"

#include <string>

class RDWnd2DItemCtrl;
class RDWndBaseCL;

/// Makes the item cells of layouts and scripts. The game swaps factories to choose the kind of cell.
class ItemCtrlCLFactoryBase {
public:
    /// Null until one is installed.
    static ItemCtrlCLFactoryBase* GetInstance() { return s_installed; }
    /// The factory stays its maker's.
    static void SetInistance(ItemCtrlCLFactoryBase* factory) { s_installed = factory; }

    virtual ~ItemCtrlCLFactoryBase()
    {
        if (s_installed == this)
            s_installed = nullptr;
    }

    virtual RDWnd2DItemCtrl* CreateItemCtrl(const std::string& /*name*/, RDWndBaseCL* /*parent*/, uint32_t /*imageId*/,
                                            RDColor, int /*x*/, int /*y*/, int /*width*/, int /*height*/,
                                            uint32_t /*flags*/)
    {
        return nullptr;
    }

    virtual bool GetQualityColor(const std::string& /*quality*/, int64_t& /*frameImage*/, int64_t& /*backImage*/)
    {
        return false;
    }

private:
    static inline ItemCtrlCLFactoryBase* s_installed = nullptr;
};
