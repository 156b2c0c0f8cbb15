-- What the lobby's pages share: the tables that the class and the room answers call into, and the room's fields.

MOBALobby = MOBALobby or {}
MOBARoom = MOBARoom or {}

--- The fields of a room of the list, and of a member of the room.
MOBALobby.Room = { id = 1, name = 2, members = 3, capacity = 4, playing = 5, locked = 6 }
MOBALobby.Member = { name = 1, camp = 2, chara = 3, ready = 4, seated = 5, guid = 6 }

--- The three characters that a player can lead into the arena.
MOBALobby.Charas = { "Warrior", "Mage", "Taoist" }
MOBALobby.Camps = { "Red camp", "Blue camp" }

--- The pages of the lobby, by the names of their groups; each script adds its own when the lobby opens.
MOBALobby.pages = {}

--- Shows one page and hides the others.
function MOBALobby.ShowPage(name)
    for pageName, page in pairs(MOBALobby.pages) do
        if page:IsOpen() then
            page:Show(pageName == name)
        end
    end
end
