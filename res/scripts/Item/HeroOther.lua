-- The page of the hero's other standing: its captions come from the class.

Character.StandingPage(2)
