// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A search the test holds in its hand, for the computer to think with:
// each question waits, as a long search would, until the test answers it
// or the game asks it to stop, and says how it ended. Or, given a script,
// it answers at once.

#include "ui/searchworker.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace testing_search {

class HeldSearch {
public:
    // What one question was, and how it went.
    struct Question {
        std::vector<int> Moves;
        Solver::TLevel Level = Solver::TLevel::Perfect;
        bool StopAsked = false; // the game asked it to stop
        bool Ended = false;     // it has returned
    };

    // For TComputerPlayer::UseSearch. The search outlives nothing: the
    // test keeps it until the window has gone.
    TSearchWorker::TMakeChooser Maker();

    // Answers every question at once with the column Script gives.
    void AnswerAtOnce(std::function<int(const std::vector<int> &Moves, Solver::TLevel Level)> Script);
    // The question under way returns Column.
    void Answer(int Column);
    // The next question to end, asked to stop, goes on until it is
    // answered, as a search that finds its answer just as the stop comes.
    void FinishEvenWhenStopped() { Stubborn = true; }

    // Waits, with a bound in time and without the event loop, until
    // Count questions have been asked, or until the last has ended.
    [[nodiscard]] bool AwaitQuestions(std::size_t Count);
    [[nodiscard]] bool AwaitLastEnded();

    // Copies, taken under the lock.
    std::vector<Question> Questions() const;
    Question Last() const;
    // Whether the question under way, if any, is asked to stop right now.
    bool StopAskedNow() const;

private:
    std::optional<int> Choose(const TSearchWorker::TQuestion &Asked, const std::atomic<bool> &Stop);

    mutable std::mutex Lock;
    std::condition_variable Changed;
    std::vector<Question> Asked;
    std::function<int(const std::vector<int> &, Solver::TLevel)> Script;
    std::optional<int> Given;
    std::atomic<bool> Stubborn{false};
    const std::atomic<bool> *StopFlag = nullptr; // of the question under way
};

} // namespace testing_search
