// Answers from the options in `LuaGlobal` and from the scripts' functions, afresh at every call.
#pragma once

#include "Classes/LuaCom/GameBaseBridge.h"

class GameBaseBridgeCL : public GameBaseBridge {
public:
    void OnPlayerStallTitleInit(uint32_t& normalImage, uint32_t& careImage, RDColor& careColor,
                                RDColor& normalColor) override;
    RDColor GetMonsterNameColorByLevel(int level, std::string_view name) override;
    bool MonsterShowLevel() override;
    int PlayerTextPosOffset() override;
    int PlayerHPPosOffset() override;
    void NpcQuestHeadImage(std::array<uint32_t, 4>& images) override;
    int GetVIPLevelImagesCount() override;
    uint32_t GetVIPLevelImages(int level) override;
    RDPoint GetVIPImageOffset(int level) override;

    int GetAvatarEffectBlend(int part) override;
    uint32_t GetAvatarEffectMask(int part) override;
    uint32_t GetAvatarEffectMaskForce() override;
    bool ShowDigBodyMagic() override;
    int ShowDigWithStand() override;
    uint32_t PlayerDigImage() override;

    bool PickUpAllItem() override;
    bool ShowAllItemName() override;
    RDColor GetItemLinkColorByItemID(int itemId) override;

    void OnBadKeyWord(std::string& text) override;
    uint32_t GetChatFaceImageID(std::string_view text, int& length) override;
    bool IsLinkControl(std::string_view text, std::string_view name) override;

    void GameLuaEvent(int id) override;
    void GameLuaEvent(int id, int value) override;
};
