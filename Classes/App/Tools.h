// Small services that much of the game shares. Each topic has a source file of its own, Tools_<Topic>.cpp.
#pragma once

#include "Foundation/Drawing/RDTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RDWnd2DBaseCL;
class RDWnd2DItemCtrl;
class RDWnd2DRichEditCL;
class RDWnd2DScrollBarVCL;

class CPlayer;
class ItemGUIData;
class ItemGUIDataCL;
struct EquimentDurabilityNotice;

/// The warning about one worn-out piece of equipment.
struct BrokenHintData {
    std::string text;  ///< GBK
    int durability = 0;
    RDColor color;
};

namespace Tools {

// Time

/// Seconds since the epoch, on the game's clock.
int64_t GetCurTime();
/// The same in decimal, as signed requests and channel reports carry it.
std::string GetUnixTime();
/// Local time as "%Y-%m-%d %H:%M:%S".
std::string GetCurTimeStr();
std::string GetTimeStr(uint64_t seconds);
/// Local time in a strftime format; empty when that gives more than 31 characters.
std::string GetTimeStrWithFormat(int64_t seconds, const char* format);
/// A duration in days and hours or, below a day, in hours and minutes. UTF-8.
std::string GetTimeDesc(uint32_t seconds);
/// The image id of the frame that an animation shows at this moment.
int64_t getCurFrameIndex(int64_t firstImageId, int millisecondsPerFrame, int frameCount);

// Texts, digests and files

/// ARGB of "#RRGGBB", "#RRGGBBAA" or a colour's name; white for anything else.
uint32_t GetColor(std::string_view text);
/// Of all the text's bytes, as 32 upper-case digits.
std::string GetMD5(std::string_view text);
/// UTF-8.
std::string GetPlayerGender(int sex);
/// The name of a job; "Unknown" for another number. UTF-8.
std::string GetPlayerProfession(int job);
/// Creates no folder.
bool CopyFile(const std::string& source, const std::string& target);

// What the player types into the account windows. Each tells the player when it refuses.

bool CheckAccount(std::string_view text);
/// The name of an account that exists: not empty and of the letters of a name, whatever its length.
bool CheckExistingAccount(std::string_view text);
bool CheckPassword(std::string_view text);
bool CheckPhone(std::string_view text);
bool CheckPhoneVerifyCode(std::string_view text);

// The music of the stages before the world. A tune that plays already goes on.

void GameStatusBeginSelSvr();
void GameStatusBeginSelRole();
void GameStatusClearSelRoleSnd();
void GameStatusBeginEnterGame();

// Telling the player. A box takes UTF-8, as MessageBoxCL does, which has the boxes that ask.

enum MessageType : int { kMessageSystemChat = 1, kMessageSystemWindow = 2, kMessageBox = 3, kMessageChat = 4 };

void ShowDefaultMessageBox(const std::string& text);
/// Nothing for an empty text.
void ShowErroeMessageBox(const std::string& text);
/// A line of the system message window, from a GBK text; false outside the world.
bool AddSysMsg(const std::string& text);
/// Nothing for a type that is no MessageType. The text is GBK when `isGbk` is set, else UTF-8.
void ShowTypeMessage(int type, const std::string& text, bool flag = true, bool isGbk = true);
/// The prompt table's entry, in the way that it names; `text` (GBK) replaces its words.
void ShowMessage(int code, const char* text = nullptr);

// Chat

/// The kinds of markup codes, as bits.
enum MarkupCode : int {
    kCodeSelect = 1,
    kCodeColor = 2,
    kCodeShortImage = 4,
    kCodeImage = 8,
    kCodeOffset = 16,
    kCodeLink = 32,
    kCodeItemLink = 64,
    kCodeUILink = 128,
    kCodeFontDistance = 256,
    kAllCodes = -1,
};

/// A system line in the chat, from a UTF-8 text: a GBK one is converted first (`CChatDataMgr::AddSystemInfo`).
void AddTempSystemInfo(const std::string& text, RDColor color = RDColor::COLORTABLE[RDColor::kWhite],
                       RDColor background = RDColor::COLORTABLE[RDColor::kPureRed]);
/// Drops from a GBK text its line breaks, and the codes that `deny` names and `allow` does not. Faces stay, unless
/// `allow` is 0, which drops every code.
void RichEditLinkFilter(std::string& text, int allow, int deny);
/// The longest beginning of a GBK text that fits and splits no character and no code.
std::string_view CutMarkup(std::string_view text, size_t maxBytes);
/// Leaves of each item link only the item's name.
std::string ItemLinksToNames(std::string_view text);
/// The same, and drops everything else from one '#' to the next.
std::string MarkupToPlainText(std::string_view text);
/// Prepares a private line in the chat window, if that is there. GBK.
void StartPrivateChat(const std::string& name);

// Windows. Each accepts null.

enum WndProperty : int { kWndMove = 1, kWndEscCloses = 2, kWndDraggable = 4, kWndModal = 8, kWndResize = 16 };

/// Also lets touches through the frame "GUI_2", and updates the window once.
void ModifyWndProperty(RDWnd2DBaseCL* window, int flags, RDPoint position = {}, RDSize size = {});
/// Shows or hides an animated child, from its first frame.
void EnableAnimate(RDWnd2DBaseCL* window, std::string_view child, bool show);
/// True when the child is visible and at its last frame; it is then hidden if `hide`.
bool CheckAnimateEnd(RDWnd2DBaseCL* window, std::string_view child, bool hide);
/// Moves the bar to the edit's place or, without an edit, the edit to the bar's. The one that is not given is named by
/// the other's window parameter.
void SetRichEditScrollBarPos(RDWnd2DRichEditCL* edit, RDWnd2DScrollBarVCL* bar, bool toEnd);
/// GBK.
std::string GetRichEditSelectItemText(const RDWnd2DRichEditCL* edit);
/// A RichLinkKind.
int GetRichEditSelectItemType(const RDWnd2DRichEditCL* edit);

/// Gives an item cell the glow of its item, or none.
void UpdateRefineAnimate(RDWnd2DItemCtrl* cell);

// Other players

/// Shows the server's comma-separated GBK names over the player's own; an empty text takes them away.
void UpdatePlayerCustomNames(CPlayer& player, std::string_view names);

// The local player. Without one the answers are 0, empty or false. Names are GBK.

uint64_t GetPlayerSelfGUID();
std::string GetPlayerSelfName();
std::string GetPlayerSelfFamilyName();
uint64_t GetPlayerSelfMoney();
bool GetSelfTeamSwitch();
/// In cells; -1 when the role or the player is missing.
int GetPlayerGridDisToSelf(uint64_t guid);
bool IsTarAndSelfAlive(uint64_t guid);
bool IsTarRoleAround(uint64_t guid);
void ChangeAttacMode(int mode);
/// Asks the server to dismiss the hero.
void HeroQuite(uint64_t heroGuid);

// Items

/// Asks for the move to the package's first open, empty slot, or tells the player that there is none.
bool MoveItemToPakage(const ItemGUIData* item);
/// Asks for the move between the packages of the player and its hero.
void MoveItemToRole(uint64_t itemGuid, uint64_t fromRoleId, uint64_t toRoleId, int packageIndex);
/// The same to the first open, empty one of the receiver's slots; false when there is none.
bool MoveItemToEmptySlot(uint64_t itemGuid, uint64_t fromRoleId, uint64_t toRoleId,
                         std::span<const ItemGUIDataCL> package);
/// Gives the slots that still show the placeholder their item's icon, once that has loaded.
void UpdateItemGUIDataIconArray(ItemGUIDataCL* slots, int count);
/// The question to ask before the item is sold, in UTF-8; empty when there is none.
std::string GetSellInfo(uint64_t itemGuid);
std::vector<BrokenHintData> GetBrokenHintStringList();
enum WearStatus : int { kWearNone = 0, kWearYellow = 1, kWearRed = 2 };
WearStatus GetYelloRedStatus(const EquimentDurabilityNotice& piece);

// Options of the scripts

bool GetShowAchieveMsg();
int GetInputMoneyMaxCharNum();

}  // namespace Tools
