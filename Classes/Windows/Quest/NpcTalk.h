// What a character says, with the options that answer it. The server's switch "ClassicalNPCTalk" picks the look: while
// it is on, the script builds everything; otherwise the window frames itself, and shows a portrait and the character's
// quests (NpcTalk_Framed.cpp).
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Quest/CNPCScript.h"

#include <optional>

class NpcContainer;
class RDWnd2DImageCL;
class RDWnd2DRichEditCL;
class RDWndDlg;
namespace DATA {
struct Npc;
}

class NpcTalk : public GameWnd {
public:
    /// A quest that the character has to do with.
    struct _TASK {
        enum State : int8_t { kFinishable = 1, kOnOffer = 2, kUnderWay = 3 };

        std::string name;  // GBK
        uint16_t id = 0;
        int8_t state = 0;
    };

    /// Null unless the character is in the scene and has a template.
    static const DATA::Npc* FindTemplate(uint64_t npcGuid);
    /// Opens the quest dialog for what the state allows.
    static void OpenQuest(const _TASK& quest, uint64_t npcGuid);

    explicit NpcTalk(const std::string& name);

    /// `talk` is GBK markup, or a form. The size is in the server's units; with 0 the window sizes itself.
    void SetTalkInfo(int width, int height, uint64_t npcGuid, const std::string& talk,
                     const std::vector<_TASK>& quests = {});
    /// 0 for a talk without a character.
    uint64_t GetNPCID() const { return m_npcGuid; }
    const CNPCScript& GetNPCScript() const { return m_script; }

    void UpDatedataM() override;
    bool PtInWindowM(int x, int y) override;

private:
    struct BkImages {
        std::array<uint32_t, 10> around{1903700034, 1903700035, 1903700036, 1903700037, 1903700039,
                                        1903700038, 1903700040, 1903700041, 1903700042, 1903700043};  // and the split
        uint32_t withoutQuests = 1903700033;
        uint32_t withQuests = 1903700044;
        uint32_t namePlate = 1903700020;
        std::array<uint32_t, 3> questStates{1903700016, 1903700018, 1903700017};
    };

    static int FromServerUnits(int length);
    static std::string GetOneLineName(const DATA::Npc& npc);

    std::string ParseNpcTalkString(const std::string& talk);
    void Ctrls_OnMouseWheel(EventDataD& event);
    void UpdateRichEditInfo();
    void PlaceContainer();
    void RichEdit_OnLButtonUp();
    void Choose(CNPCScriptItem option);
    bool KeepsWindowOpen(std::string_view function) const;

    // NpcTalk_Framed.cpp
    void SetUpFramedLook();
    void InitBkImages();
    void ShowFramed(RDSize wanted, const std::vector<_TASK>& quests);
    void ShowCharacter(const DATA::Npc& npc);
    void UpdateHeadImage(const DATA::Npc& npc);
    void RectifyCtrlPos(RDSize wanted);
    RDRect LayOutGivenSize(RDSize wanted);
    RDRect LayOutOwnSize();
    RDWnd2DImageCL* AddBackImage(uint32_t imageId, RDSize size, int screenMargin);
    void PlaceHead(int bottom);
    void UpdateTaskList(RDPoint position, RDSize size);
    void ListBox_OnSelectChange(EventDataD& event);

    const bool m_classic;
    CNPCScript m_script;
    std::vector<_TASK> m_quests;
    uint64_t m_npcGuid = 0;
    bool m_addsLineBreak = true;
    std::optional<uint32_t> m_closeTick;  // when an option was chosen that ends the talk
    std::optional<uint32_t> m_clickTick;

    WndHandle<RDWnd2DRichEditCL> m_text;
    WndHandle<NpcContainer> m_container;
    WndHandle<RDWnd2DImageCL> m_head;
    RDRect m_headRect;
    BkImages m_images;
};
