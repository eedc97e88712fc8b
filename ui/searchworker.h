// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The computer's thinking, off the window's thread, so that the window
// never waits for it: one thread of its own, started at the first
// question, that owns the search (made on that thread, with the tables it
// allocates) and answers one question at a time. A new question stops the
// one under way; Stop stops it and drops it; the worker's end stops the
// search and waits for its thread. The search is asked to stop through a
// flag it checks, and returns within a few milliseconds.
//
// Each question carries a number; its answer comes back on the thread of
// the receiver given, through its event loop, with that number, so that
// the receiver can tell an answer to the game as it stands from a late one.
// A question stopped before its end has no answer. Where the system
// refuses the worker its thread, Ask says so; where the search fails (its
// tables find no memory), the receiver is told, the same way as of an
// answer.

#include "solver/solver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QObject;

class TSearchWorker {
public:
    struct TQuestion {
        std::vector<int> Moves; // the columns played from the empty grid
        Solver::TLevel Level = Solver::TLevel::Perfect;
        std::uint64_t Seed = 0;
        std::uint64_t Number = 0;
    };
    // The column a question's level plays, or nothing once Stop is set.
    using TChoose = std::function<std::optional<int>(const TQuestion &, const std::atomic<bool> &Stop)>;
    // Makes the chooser, on the worker's thread, the first time it is
    // needed.
    using TMakeChooser = std::function<TChoose()>;
    // A question's answer, on the receiver's thread.
    using TAnswered = std::function<void(std::uint64_t Number, int Column)>;
    // A question the search failed to answer, on the receiver's thread.
    using TFailed = std::function<void(std::uint64_t Number)>;

    // Answers reach Receiver through Answered, failures through Failed; by
    // default the chooser is the game's search (Solving).
    TSearchWorker(QObject *Receiver, TAnswered Answered, TFailed Failed, TMakeChooser Make = Solving());
    ~TSearchWorker();
    TSearchWorker(const TSearchWorker &) = delete;
    TSearchWorker &operator=(const TSearchWorker &) = delete;

    // Asks a question; the one under way, if any, is stopped and dropped.
    // False when the system refuses the worker the thread it starts at the
    // first question: nothing is asked then.
    [[nodiscard]] bool Ask(TQuestion Question);
    // Stops the question under way, and drops one not yet begun.
    void Stop();

    // The game's search: a Solver::TSolver's choice of column.
    static TMakeChooser Solving();

private:
    void Run();

    QObject *FReceiver;
    TAnswered FAnswered;
    TFailed FFailed;
    TMakeChooser FMake;
    std::mutex FLock;
    std::condition_variable FWake;
    std::optional<TQuestion> FPending; // guarded by FLock
    bool FEnding = false;              // guarded by FLock
    std::atomic<bool> FStop{false};
    std::thread FThread; // last: started once the rest is ready
};
