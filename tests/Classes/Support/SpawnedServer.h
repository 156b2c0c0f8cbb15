// The practice server as a program of its own, on a world file: what a player who plays from a clone runs, and what a
// scenario can end with any signal, kill -9 included. Its commands go through its standard input.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

class SpawnedServer {
public:
    /// Starts `tarnix-server` from beside this program, on free ports; returns once it listens. Throws when it ends
    /// before, such as on a world file that it refuses.
    SpawnedServer(const std::string& world, const std::string& resources);
    ~SpawnedServer();
    SpawnedServer(const SpawnedServer&) = delete;
    SpawnedServer& operator=(const SpawnedServer&) = delete;

    uint16_t GetPort() const { return m_port; }
    uint16_t GetPayPort() const { return m_payPort; }
    const std::string& GetWebBase() const { return m_webBase; }
    bool IsRunning() const { return m_process > 0; }

    /// Throws std::runtime_error with the server's refusal.
    std::string Run(const std::vector<std::string>& words);
    /// Sends the signal and waits for the program to end.
    void Kill(int signal);

private:
    /// The next line of its standard output; throws once it has ended.
    std::string ReadLine();
    void ClosePipes();

    pid_t m_process = 0;
    int m_input = -1;
    int m_output = -1;
    std::string m_pending;
    uint16_t m_port = 0;
    uint16_t m_payPort = 0;
    std::string m_webBase;
};
