-- The joystick, at its usual place.

Rocker.Build(SkillArt.Arrows)
