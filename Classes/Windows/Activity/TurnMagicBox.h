// The server's lucky box: a ring of eight prizes with a light that runs round, slows down and stops on the prize that
// the server chose, which then moves to the centre to be taken. Every action goes back to the server as its form.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"

#include <array>

class TurnMagicBox : public GameWnd {
public:
    /// What the box asks of its form, as the one byte of its parameter.
    enum Action : uint8_t { kContinue = 1, kNextLap = 2, kTakePrize = 3 };
    static constexpr int kRingSlots = 8;
    static constexpr uint32_t kEmptySlotImage = 1902600021;
    static constexpr int kTickMs = 50;

    ~TurnMagicBox() override;

    /// The server's description: prizes, taken slots ending with the chosen one, whether to spin, whether the prize
    /// moves to the centre; one line each.
    void UpdateMagicBox(const std::string& description);
    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;
    bool IsPointCanDragWindowM(int x, int y) override;
    void UpDatedataM() override;
    void EnableButton(bool enable);

    int GetChosenSlot() const { return m_chosen; }
    bool IsSpinning() const { return m_step < m_steps.size(); }
    const ItemGUIDataCL& GetSlot(int index) const { return m_slots[index]; }
    /// The ticks of each step of the light, for `laps` rounds before the chosen slot.
    static std::vector<int> InitRollList(int chosen, int laps);

protected:
    /// The form takes UTF-8; the title names the wheel, as a text number.
    TurnMagicBox(const std::string& name, std::string formName, int titleText);

private:
    static constexpr int kRollTimer = 1;

    void OnTimer();
    void StopRoll();
    void ShowLightBk(int light);
    void LightsOff();
    /// Takes what the centre holds; with `force`, asks even when it holds nothing.
    void GetGiftItemReq(bool force);
    void Submit(Action action);
    void MovePrizeToCentre();
    void ClearToEmpty(int slot);
    /// "Take" serves only while the centre holds a prize.
    void EnableTake();
    void TellPrize();

    std::string m_formName;
    std::array<ItemGUIDataCL, kRingSlots + 1> m_slots;  // 0 is the centre
    uint32_t m_background = 0;
    int m_chosen = 0;
    int m_light = 0;
    size_t m_step = 0;
    std::vector<int> m_steps;
    bool m_spins = true;
    bool m_movesPrize = true;
};
