-- A mage fights from a distance with her first skill, and shields herself.

quick_enter{name = "Mia", job = 2, gender = 2}
server("clear_monsters", "village")
server("set", "Mia", "level", 5)
place("Mia", "village", 30, 30)

expect(cast(203), "the shield to be accepted")
wait(1000)
local boar = server("spawn", "boar", "village", 36, 30)
wait(500)
tap(role(boar))
wait_until(function() return server_received("SpellTarget") == 1 end, nil, "a fireball")
expect_equal(server_received("MoveReq"), 0, "the number of steps")
wait(150)
screenshot("fireball")
wait_dead(boar)
