// The members of `CL` with which the scripts set the client's look at start-up: colours, pictures and measures.
#include "Classes/Actors/MagicWeapon.h"
#include "Classes/Actors/RoleCL.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaColor.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/AvatarShowContainer.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Social/ChatWindowEXHide.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

/// An index outside the table is ignored.
void Store(auto& table, int index, auto value)
{
    // std::ssize is signed and works on both plain arrays and containers, so a negative index is
    // compared correctly with the size.
    if (index >= 0 && index < std::ssize(table))
        table[index] = value;
}

auto ColorSetter(auto& table)
{
    // The returned function keeps a reference to the table, not a copy, so the table has to
    // outlive the script binding. Scripts pass red, green, blue, alpha, while MakeARGB takes alpha
    // first.
    return [&table](int index, int red, int green, int blue, int alpha) {
        Store(table, index, MakeARGB(alpha, red, green, blue));
    };
}

auto ImageSetter(ConvertImageId::IdMap& map)
{
    // Adds the key or overwrites its earlier image; unlike Store, there is no index limit. The map
    // is held by reference and must outlive the binding.
    return [&map](uint32_t key, uint32_t imageId) { map[key] = imageId; };
}

void SetGUIFormColorData(int id, int red, int green, int blue, int alpha)
{
    GUIFormManager::GetInstance()->GetColorMap()[id] = MakeARGB(alpha, red, green, blue);
}

void SetItemEffect(int index, uint32_t imageId, int red, int green, int blue, int alpha)
{
    // Colour and image sit in two parallel tables under the same index. Each write is checked
    // against its own table's size.
    Store(SenceItem::m_ItemEffectColor, index, MakeARGB(alpha, red, green, blue));
    Store(SenceItem::m_ItemEffectImageID, index, imageId);
}

void SetCurFont(std::string_view name)
{
    // Without a canvas the font name is dropped and not remembered, so the call only has effect
    // once the canvas exists. The same goes for SetAnimateData.
    if (ICanvas* canvas = RDGetUIManager()->GetCanvas()) {
        canvas->SetCurFont(name);
        canvas->Flush();
    }
}

void SetAnimateData(int packKey, int interval)
{
    if (ICanvas* canvas = RDGetUIManager()->GetCanvas())
        canvas->SetAnimateData(packKey, interval);
}

bool IsTextureExists(uint32_t imageId)
{
    const ICanvas* canvas = RDGetUIManager()->GetCanvas();
    // False also covers the case of no canvas, so it doesn't prove that the picture is missing.
    return canvas && canvas->IsTextureExist(imageId);
}

void SetCanTouch(bool allow)
{
    // Peeks at the instance and does nothing when there is none.
    if (GameMain* main = GameMain::PeekInstance())
        main->SetCanTouch(allow);
}

void SetDownLoadMessageInfo(int x, int y, const std::string& colorText)
{
    GameSence::GetInstance()->SetDownLoadMessageInfo(x, y, colorText);
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Presentation)
{
    // The two chat windows keep separate tables. A channel colour meant for both has to be set
    // here and again through the InitChannelEx entries.
    cl.Def("InitChannelFillBackColor", ColorSetter(ChatWindow::CHANNEL_FILLBACKCOLORTABLE));
    cl.Def("InitChannelTextColor", ColorSetter(ChatWindow::CHANNEL_TEXTCOLOR));
    cl.Def("InitChannelTextGrowColor", ColorSetter(ChatWindow::CHANNEL_TEXTGROWCOLOR));
    cl.Def("InitChannelExFillBackColor", ColorSetter(ChatWindowEXHide::CHANNEL_FILLBACKCOLORTABLE));
    cl.Def("InitChannelExTextColor", ColorSetter(ChatWindowEXHide::CHANNEL_TEXTCOLOR));
    cl.Def("SetColorTableData", ColorSetter(RDColor::COLORTABLE));
    LUA_BIND(cl, SetGUIFormColorData);
    // Takes one packed colour number, not the four components the other colour entries expect.
    cl.Def("SetCursorColor", [](uint32_t color) { RDGetUIManager()->GetImeCtrlM()->SetCursorColor(color); });

    cl.Def("SetSkillImageIDMap", ImageSetter(ConvertImageId::m_SkillIconImageIDMap));
    cl.Def("SetClothesImageIDMap", ImageSetter(ConvertImageId::m_ClothesIDMap));
    cl.Def("SetWeaponImageIDMap", ImageSetter(ConvertImageId::m_WeapIDMap));
    cl.Def("SetMonsterImageIDMap", ImageSetter(ConvertImageId::m_MonsterIDMap));
    cl.Def("SetBigIconIDMap", ImageSetter(ConvertImageId::m_BigIconIDMap));
    cl.Def("SetBigMapImageID", ImageSetter(ConvertImageId::m_BigMapImageID));
    cl.Def("SetDropItemImageID", ImageSetter(ConvertImageId::m_DropItemImageIDMap));
    LUA_BIND(cl, SetItemEffect);
    // Goes through Store, so an index beyond the table leaves it unchanged.
    cl.Def("SetUserRoleHurtImage", [](int index, uint32_t id) { Store(RoleCL::m_OtherAttachHurtImageID, index, id); });
    // The short form sets both container offsets to 0. As the whole record is replaced, calling it
    // after SetWeapBigIconDataEX for the same image clears the offsets given there.
    cl.Def("SetWeapBigIconData", [](uint32_t image, int x, int y, int scale) {
        AvatarShowContainer::m_WeapBigIconData[image] = {x, y, 0, 0, scale};
    });
    cl.Def("SetWeapBigIconDataEX", [](uint32_t image, int x, int y, int containerX, int containerY, int scale) {
        // The fields are filled by position: x, y, containerX, containerY, scale. Scale comes last
        // in both forms.
        AvatarShowContainer::m_WeapBigIconData[image] = {x, y, containerX, containerY, scale};
    });

    LUA_BIND(cl, SetCurFont);
    LUA_BIND(cl, SetAnimateData);
    LUA_BIND(cl, IsTextureExists);
    // Sets a static value, so it applies to the class as a whole and not to a single weapon.
    cl.Def("SetMagicWeaponOffset", [](int length) { MagicWeapon::MAGICWEAPON_LENGTH = length; });
    LUA_BIND(cl, SetCanTouch);
    cl.Def("SetAuthorText", [](const std::string& text) { GameStatus::GetInstance()->m_authorText = text; });
    LUA_BIND(cl, SetDownLoadMessageInfo);
}
