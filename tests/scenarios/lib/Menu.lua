-- The main interface's menu.

-- Opens the menu and taps the feature's button, which closes it again.
function tap_menu(button)
    if not is_shown("MenuWnd/MenuPanel") then
        tap("MenuWnd/MenuToggle")
    end
    tap("MenuWnd/MenuPanel/" .. button)
    wait_gone("MenuWnd/MenuPanel")
end
