-- The page of the player's other standing: its captions come from the class.

Character.StandingPage(3)
