-- Steps with items and the package.

function open_package()
    tap_menu("Pakage")
    wait_for("Package")
    wait(200)
end

-- The template id and the count of what a cell shows; the id is 0 for an empty one.
function cell_item(path)
    local slot = string.format("GUI:ItemCtrlGetGUIData(%d)", expect(control(path), path).handle)
    return eval("Items.SlotField(" .. slot .. ", 3)"), eval("Items.SlotField(" .. slot .. ", 5)")
end

-- The path of the first cell on the package's page that shows the template, and that count if one is given.
function find_in_package(id, count)
    for index = 0, 39 do
        local path = "Package/Item" .. index
        local shownId, shownCount = cell_item(path)
        if shownId == id and shownCount == (count or shownCount) then
            return path
        end
    end
end

function wait_in_package(id, count)
    return wait_until(function() return find_in_package(id, count) end, 3000, "item " .. id .. " in the package")
end

-- Opens the tip of a cell and taps one of its buttons.
function tap_tip_button(path, button)
    tap(path)
    tap("GUITipBase0/" .. button)
    wait_gone("GUITipPanel")
end
