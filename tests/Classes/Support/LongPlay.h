// Long stretches of village life on the stepped clock, where a minute of play takes a second or so: fights, chat, a
// stall and a second player, announcements. What a long play leaves behind shows against the scene of a fresh login.
#pragma once

#include <string>

class TestClient;

class LongPlay {
public:
    static constexpr char kSecondPlayer[] = "Bob";

    /// The client must be in the world.
    explicit LongPlay(TestClient& client);

    /// The local player alone in the square, with nothing about and nothing moving: the scene that is measured.
    void StandInSquare();
    /// Each minute the player fights a pack, the second player keeps a stall beside the square and talks in every
    /// channel, and now and then the server announces something. Leaves the second player in view.
    void Play(int minutes);
    /// Sends the second player out of the world.
    void EndCompany();

private:
    void BringCompany();
    void PlayMinute(int minute);

    TestClient& m_client;
    bool m_hasCompany = false;
};
