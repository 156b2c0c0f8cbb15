// The display questions of the actors and of rich text. This class gives neutral answers; loading installs
// GameBaseBridgeCL, which asks the scripts. Texts are GBK.
#pragma once

#include "Foundation/Drawing/RDTypes.h"

#include <memory>
#include <string>

class GameBaseBridge {
public:
    static constexpr uint32_t kDefaultDigImage = 1070400000;

    static GameBaseBridge* GetInstance();
    static void SetInstance(std::unique_ptr<GameBaseBridge> bridge);

    virtual ~GameBaseBridge() = default;

    // Over the heads.
    virtual void OnPlayerStallTitleInit(uint32_t& /*normalImage*/, uint32_t& /*careImage*/, RDColor& /*careColor*/,
                                        RDColor& /*normalColor*/)
    {}
    virtual RDColor GetMonsterNameColorByLevel(int /*level*/, std::string_view /*name*/) { return PlainColor(); }
    virtual bool MonsterShowLevel() { return false; }
    virtual int PlayerTextPosOffset() { return 0; }
    virtual int PlayerTextPosType() { return 0; }
    virtual int PlayerHPPosOffset() { return 0; }
    /// By quest status; the first entry is never changed.
    virtual void NpcQuestHeadImage(std::array<uint32_t, 4>& /*images*/) {}
    virtual int GetVIPLevelImagesCount() { return 0; }
    virtual uint32_t GetVIPLevelImages(int /*level*/) { return 0; }
    virtual RDPoint GetVIPImageOffset(int /*level*/) { return {}; }

    // Figures.
    virtual int GetAvatarEffectBlend(int /*part*/) { return 0; }
    virtual uint32_t GetAvatarEffectMask(int /*part*/) { return 0; }
    virtual uint32_t GetAvatarEffectMaskForce() { return 0; }
    virtual bool DrawHairBehindWall() { return true; }
    virtual bool ShowDigBodyMagic() { return false; }
    virtual int ShowDigWithStand() { return 1; }
    virtual uint32_t PlayerDigImage() { return kDefaultDigImage; }

    // Items.
    virtual bool PickUpAllItem() { return false; }
    virtual bool ShowAllItemName() { return false; }
    virtual RDColor GetItemLinkColorByItemID(int /*itemId*/) { return PlainColor(); }

    // Texts.
    virtual void OnBadKeyWord(std::string& /*text*/) {}
    /// Of the markup code that begins the text, whose length goes to `length`.
    virtual uint32_t GetChatFaceImageID(std::string_view /*text*/, int& /*length*/) { return 0; }
    virtual bool IsLinkControl(std::string_view /*text*/, std::string_view /*name*/) { return false; }

    virtual void GameLuaEvent(int /*id*/) {}
    virtual void GameLuaEvent(int /*id*/, int /*value*/) {}

protected:
    static RDColor PlainColor() { return RDColor::COLORTABLE[RDColor::kWhite]; }
};
