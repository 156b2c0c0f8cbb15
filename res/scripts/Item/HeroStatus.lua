-- The hero's status page.

Character.StatusPage(false)
