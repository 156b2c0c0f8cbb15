// The rule of stray presses: those that land where a window has just gone from under the player's hand go nowhere,
// from the press to its release, since they were meant for that window and not for what lay beneath.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "QVGUI/Core/WndMessage.h"

#include <cstdint>
#include <string>

class RDWndBaseCL;

class StrayPresses {
public:
    /// How long after the click that closed a window its second click may come: a player's slow double click, whose
    /// second press can come well after the 300 ms in which a window waits for one (desktops give it 400 to 500 ms,
    /// and players have been met at 600), and sooner than he can have seen what the closing laid bare and reached for
    /// it. Both presses are timed by the tick of the frame that reads them, which can stretch the gap by a frame's wait
    /// and by the tick's drift from the clock; the margin above 600 ms covers those.
    static constexpr uint32_t kSecondClickMs = 700;

    /// Presses on the place go nowhere for that many milliseconds, unless a window made after the one numbered
    /// `lastWindowBefore` (RDWndBaseCL::GetLastGUIID) stands there. This, SwallowFirstPress and AfterClosingClick
    /// replace what guarded the same place before and leave the guards of other places as they were, a few of them.
    void Swallow(const RDRect& place, uint32_t milliseconds, int lastWindowBefore);
    /// As Swallow, and past that the first press on the place within `firstPressMs` goes nowhere too, with the second
    /// click of a double click on it: the click of a player who had been reading the window that went by itself and
    /// decided to press it. The press after those goes on, so that one who saw the window go and pressed what it laid
    /// bare gets his second press; so does any press once one has gone on, there or elsewhere.
    void SwallowFirstPress(const RDRect& place, uint32_t milliseconds, uint32_t firstPressMs, int lastWindowBefore);
    /// A click at the point has just closed the window that stood on `windowPlace`: as for a double click, the next
    /// press goes nowhere when it comes within kSecondClickMs and near the first, unless it reaches a window
    /// made after `lastWindowBefore`, such as one that the click opened. A press that goes on, elsewhere or to a newer
    /// window, ends that: the presses after it are no second click of the one that closed the window.
    void AfterClosingClick(RDPoint at, const RDRect& windowPlace, int lastWindowBefore);
    /// A window went by itself. For that many milliseconds, one made anew under its name, as the whole HUD is at a new
    /// login, counts as made when it was: the player knew it there, and is not reaching for it as for a newcomer.
    void WentByItself(const RDWndBaseCL& window, uint32_t milliseconds);
    /// Whether the message goes nowhere. `reached` is the window that a press there would reach first; it is asked
    /// for presses only. A swallowed press renews the wait, so that a third quick click goes where the second went.
    bool Swallows(const WndMsg& msg, const RDWndBaseCL* reached);
    /// The touch that is held goes nowhere until its release, that included.
    void SwallowRestOfTap() { m_swallowingTap = true; }
    /// Nothing is swallowed any more.
    void Clear();

private:
    /// A place whose presses go nowhere for a while.
    struct Guard {
        RDRect place;
        uint32_t from = 0;
        uint32_t milliseconds = 0;

        bool Holds(RDPoint point, uint32_t now) const;
        bool Lapsed(uint32_t now) const { return now - from >= milliseconds; }
    };
    /// The guards of one place that a window left.
    struct Place {
        Guard every;                    // every press there
        Guard next;                     // only the next press, which the first press that goes on ends
        bool nextIsFirstPress = false;  // next waits for a first press, after which it guards its second click
        int lastWindowBefore = 0;       // windows made after it take their presses
        uint32_t since = 0;             // when the window left it

        bool Lapsed(uint32_t now) const { return every.Lapsed(now) && next.Lapsed(now); }
    };
    /// Windows that go one after another from different places each keep theirs: a notice that goes by itself a
    /// moment after the dialog that pressed itself leaves the dialog's guard as it was.
    static constexpr int kPlaces = 4;

    /// A window that went by itself, remembered for a while.
    struct Gone {
        std::string name;
        int number = 0;  // RDWndBaseCL::GetGUIID
        uint32_t since = 0;
        uint32_t milliseconds = 0;
    };
    /// A new login closes and makes anew every window of the HUD at once.
    static constexpr int kGoneWindows = 16;

    /// The place's guards, anew: those that stood for it before, else a lapsed or the oldest.
    Place& Renew(const RDRect& place);
    /// The number of the window, or that of the one that it was made anew in place of; 0 for none.
    int NumberOf(const RDWndBaseCL* reached, uint32_t now) const;

    Place m_places[kPlaces];
    Gone m_gone[kGoneWindows];
    bool m_swallowingTap = false;  // from a swallowed press to its release
};
