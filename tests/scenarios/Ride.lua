-- The pony from the starter package, worn and ridden from the menu, then left again.

quick_enter()
local PONY = 601
open_package()
tap(find_in_package(PONY))
wait_for("GUITipPanel")
tap_text("Wear")
wait_gone("GUITipPanel")
wait_for_text("You put on Pony.")
tap("Package/Close")
wait_gone("Package")

-- The box over the player's head: a rider's stands higher.
local function head_top()
    for _, block in ipairs(head_blocks()) do
        if block.guid == role().guid then
            return block.top
        end
    end
end
local walking = head_top()
tap_menu("RideBtn")
wait_until(function() return server_received("RideReq") == 1 end, nil, "the ride asked for")
wait_until(function() return head_top() < walking end, nil, "the player on the pony")
screenshot("riding")
local riding = head_top()
tap_menu("RideBtn")
wait_until(function() return server_received("RideReq") == 2 end, nil, "the pony left")
wait_until(function() return head_top() > riding end, nil, "the player on foot")
