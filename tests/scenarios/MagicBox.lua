-- Both lucky boxes: the server opens each, the light runs to the prize that the server chose, and the prize lands in
-- the bag. A box can be open beside the other.

quick_enter { name = "Lucky", job = 1 }

local function centre_item(box)
    return cell_item(box .. "/Item0")
end

local function spin(box, shot)
    wait_until(function() return control(box .. "/ContinueGuess").enabled end, 3000, "the box ready")
    tap(box .. "/ContinueGuess")
    wait_until(function() return not control(box .. "/GetItem").enabled end, 2000, "the light running")
    if shot then
        wait(600)
        screenshot(shot)
    end
    -- The prize lands in the centre when the light stops, and the box takes it by itself after the burst.
    wait_until(function() return centre_item(box) ~= 0 end, 20000, "the prize in the centre")
    local prize, count = centre_item(box)
    wait_until(function() return centre_item(box) == 0 end, 5000, "the prize taken")
    return prize, count
end

-- The fortune teller turns either wheel; each names itself and has prizes of its own.
eval('CL:AutoFindPathByNPCKeyName("fortune", 0)')
wait_for("NpcTalk")
wait_for_text("Turn the Wheel of Heaven")
wait(600)
tap_text("Turn the Wheel of Heaven")
wait_for("GodsMagicBox/Item8")
wait_until(function() return cell_item("GodsMagicBox/Item1") ~= 0 end, 2000, "the prizes")
expect_equal(text_of("GodsMagicBox/Title"), "Wheel of Heaven")
expect(not control("GodsMagicBox/GetItem").enabled, "nothing to take before a spin")
expect(text_of("GodsMagicBox/SpinCost"):find("costs nothing", 1, true), "what a spin costs")
screenshot("gods")
local heaven = {}
for index = 1, 8 do
    heaven[index] = cell_item("GodsMagicBox/Item" .. index)
end
local prize, count = spin("GodsMagicBox", "spinning")
local won
for index = 1, 8 do
    if cell_item("GodsMagicBox/Item" .. index) == 0 then
        won = index
    end
end
expect_equal(heaven[won], prize, "the prize is the one whose slot empties")
local line = find_text("You won ")
expect(line and line.text:find(" x" .. count .. ".", 1, true), "a line says what was won")
expect(not control("GodsMagicBox/GetItem").enabled, "nothing left to take")
-- The box took the prize by itself, so the chat says that it is in the bag.
wait_until(function() return find_text("You receive ") end, 3000, "a chat line of the prize taken")
screenshot("won")
open_package()
wait_in_package(prize)
tap("Package/Close")
-- Reopened, the wheel still shows the won prize as gone.
tap("GodsMagicBox/Close")
wait_gone("GodsMagicBox")
server("magicbox", "Lucky", "gods")
wait_for("GodsMagicBox/Item8")
wait_until(function() return cell_item("GodsMagicBox/Item1") ~= 0 end, 2000, "the prizes again")
expect_equal(cell_item("GodsMagicBox/Item" .. won), 0, "the won slot stays empty")

server("magicbox", "Lucky", "lucky")
wait_for("LuckyMagicBox/Item8")
expect(is_shown("GodsMagicBox"), "the first box stays")
expect_equal(text_of("LuckyMagicBox/Title"), "Lucky Wheel")
expect(cell_item("LuckyMagicBox/Item1") ~= heaven[1], "prizes of its own")
prize, count = spin("LuckyMagicBox")
local emptied = 0
for index = 1, 8 do
    if cell_item("LuckyMagicBox/Item" .. index) == 0 then
        emptied = emptied + 1
    end
end
expect_equal(emptied, 1, "the won slot is empty")
open_package()
wait_in_package(prize)
tap("Package/Close")
screenshot("lucky")

-- Closing a box asks for nothing more, and the next notice makes a fresh one.
tap("LuckyMagicBox/Close")
wait_gone("LuckyMagicBox")
server("magicbox", "Lucky", "lucky")
wait_for("LuckyMagicBox/Item8")
