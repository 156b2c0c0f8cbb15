-- The second joystick, in the ring around the first one's corner.

local rocker = Rocker.Build(SkillArt.SmallArrows)
GUI:WndSetUserData(rocker.handle, 280, 0)
GUI:WndSetUserData(rocker.handle, 110, 1)
