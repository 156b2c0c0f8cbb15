// What the equipment windows of the player and of another player share: which site each cell shows, the cells that
// make the figure, and the refine medal of the worn set.
#pragma once

#include <cstdint>
#include <functional>

class AvatarShowContainer;
class GUITipBase;
class ItemGUIData;
class RDWnd2DBaseCL;
class RDWndBaseCL;
struct SRoleProp;
struct EventDataD;

namespace EquipmentCells {

inline constexpr int kCellCount = 64;

/// The equipment site that "Equiment<cell>" shows.
int SiteOfCell(int cell);
/// Shows in the figure cells that show one site each ("WeapShow", "BodyShow", ...) the model of that site; the head
/// none while hats are hidden.
void ShowFigureSites(RDWnd2DBaseCL& window, const std::function<ItemGUIData*(int site)>& modelOf);
/// The figure's picture of the role's own hair, for a head without headgear: the hair that the world draws, the one
/// under a hat included. 0 when the role has none.
uint32_t FigureHairOf(const SRoleProp& role);
/// Hands the window's figure cells to the container, each only where the window has it.
void GiveFigureCells(RDWnd2DBaseCL& window, AvatarShowContainer& avatar);
/// Shows "EnhanceLv" on "EnhanceMagic" when the refine table has a picture for the level; hides both otherwise.
void ShowMedal(RDWnd2DBaseCL& window, int refineLevel);
/// The tip that the medal's tip-init event carries, when the medal has no other tip open; null otherwise.
GUITipBase* NewMedalTip(const EventDataD& event);
/// The medal's tip: the level and what that level of refining adds.
void FillMedalTip(GUITipBase& tip, int refineLevel);

}  // namespace EquipmentCells
