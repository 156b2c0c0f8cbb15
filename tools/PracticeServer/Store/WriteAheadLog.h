// The log beside a world's file, in which SQLite writes each commit before it copies it into the file. SQLite takes
// the frames of a log up to the last commit that is whole, and drops the rest without a word: what a crash leaves in
// mid-write, but also what damage cuts off. The server reads the log first, to tell the one from the other.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Practice::Store {

/// A log's two salts: each frame of the log carries them, and they change whenever the log begins again.
using LogSalts = std::array<uint32_t, 2>;

/// What a log holds, as SQLite will take it.
struct LogReading {
    /// Why the log cannot be used: a whole, valid commit of this log follows a frame that is not. Empty when it can.
    std::string damage;
    /// Frames of this log after its last whole commit, cut short or bad, that SQLite leaves out: a crash's leftovers.
    int leftOut = 0;
    /// Frames that SQLite takes, up to and with the last whole commit.
    int committed = 0;
    /// Of its header, when it is whole.
    std::optional<LogSalts> salts;
};

/// What a world's file records of its log: the salts of the log that it was last written with, and whether a log
/// begun again after that one follows on from the file, as it does for the file that the server writes. A backup
/// records salts that no log of the world has, which its own next log follows; one of an earlier server records the
/// log that it stood in the midst of, which no log begun again follows, and which a start begins when it has no log.
struct LogRecord {
    LogSalts salts{};
    bool followedByNext = true;
};

/// Whether a log with `salts` was written for the file that holds `record`: it is the log recorded, or the one begun
/// again after it, whose first salt is the next number.
bool IsOwnLog(const LogSalts& salts, const LogRecord& record);

/// Reads the log at `path`; a missing or empty log holds nothing.
LogReading ReadLog(const std::string& path);
/// The salts in the header of the log at `path`, when it has a whole one.
std::optional<LogSalts> ReadLogSalts(const std::string& path);
/// A log begun with `salts` and nothing in it, for pages of `pageSize` bytes: a header as SQLite writes it, and after
/// it the header of a frame that is none of this log's. SQLite takes a log that is no longer than its header for one
/// never begun, and would begin it with salts of its own; this one it takes up as it stands, and its first commit
/// writes over the frame that is not.
std::string BegunLog(uint32_t pageSize, const LogSalts& salts);

}  // namespace Practice::Store
