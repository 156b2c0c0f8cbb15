// The pager alone; the windows' tests page through their real lists.
#include "Classes/Windows/Common/ListPager.h"

#include <gtest/gtest.h>

namespace {

// TurnNext answers true while it moves to another page, so the loop counts the turns and ends on
// the last page. With 25 entries and 10 a page that is two turns, to the page that holds entries
// 20 to 24; End is one past the last entry.
TEST(ListPager, ReachesTheLastEntryOfEveryLength)
{
    const struct {
        int count, capacity;
        int pages, lastFirst, lastEnd;
    } cases[] = {
        {0, 10, 0, 0, 0},     // empty
        {1, 10, 1, 0, 1},     //
        {10, 10, 1, 0, 10},   // one full page
        {25, 10, 3, 20, 25},  // a partial last page
        {30, 10, 3, 20, 30},  //
        {41, 40, 2, 40, 41},  // one entry on the last page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, " << c.capacity << " a page");
        ListPager pager(c.capacity);
        pager.SetCount(c.count);
        EXPECT_EQ(pager.PageCount(), c.pages);
        int turns = 0;
        while (pager.TurnNext())
            ++turns;
        // An empty list has no pages, and the maximum keeps the expected turns at 0 instead of -1.
        EXPECT_EQ(turns, std::max(c.pages - 1, 0));
        EXPECT_TRUE(pager.IsLastPage());
        EXPECT_EQ(pager.First(), c.lastFirst);
        EXPECT_EQ(pager.End(), c.lastEnd);
        if (c.count == 0) {
            EXPECT_EQ(pager.EntryOfCell(0), -1);
            continue;
        }
        // A cell counts from the start of its page: entry 24 of 25 sits in cell 24 - 20 = 4, and
        // cell 5 is empty.
        const int lastCell = c.count - 1 - pager.First();
        EXPECT_EQ(pager.EntryOfCell(lastCell), c.count - 1);
        EXPECT_EQ(pager.EntryOfCell(lastCell + 1), -1) << "past the list";
        EXPECT_EQ(pager.CellOfEntry(c.count - 1), lastCell);
        EXPECT_EQ(pager.PageOfEntry(c.count - 1), c.pages - 1);
    }
}

TEST(ListPager, TurnsOnlyWithinTheListAndFollowsItsLength)
{
    ListPager pager(10);
    pager.SetCount(25);
    EXPECT_FALSE(pager.TurnPrevious()) << "already on the first page";
    EXPECT_TRUE(pager.IsFirstPage());
    // A page past the end is brought back to the last one, here 2, as positions count from zero.
    EXPECT_TRUE(pager.TurnTo(99));
    EXPECT_EQ(pager.Position(), 2);
    EXPECT_FALSE(pager.TurnNext());
    EXPECT_EQ(pager.CellOfEntry(5), -1) << "on another page";
    EXPECT_EQ(pager.EntryOfCell(10), -1) << "beyond the cells";

    pager.SetCount(11);  // entries went away under the last page
    EXPECT_EQ(pager.Position(), 1);
    EXPECT_EQ(pager.EntryOfCell(0), 10);
    pager.SetCount(0);
    EXPECT_EQ(pager.Position(), 0);
    EXPECT_TRUE(pager.IsFirstPage() && pager.IsLastPage());

    pager.SetCount(25);
    pager.TurnTo(2);
    // Entry 20 begins page 5 when a page has four cells, so the position has to change for First
    // to stay.
    pager.SetCapacity(4);
    EXPECT_EQ(pager.First(), 20) << "the first entry shown stays in sight";
    pager.SetCapacity(0);
    EXPECT_EQ(pager.Capacity(), 1);
}

}  // namespace
