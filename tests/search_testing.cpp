// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/search_testing.h"

#include <chrono>

namespace testing_search {

namespace {

// Past this time the two Await methods return false instead of hanging.
constexpr auto Bound = std::chrono::seconds(10);

} // namespace

TSearchWorker::TMakeChooser HeldSearch::Maker()
{
    return [this] {
        return [this](const TSearchWorker::TQuestion &Question, const std::atomic<bool> &Stop) {
            return Choose(Question, Stop);
        };
    };
}

void HeldSearch::AnswerAtOnce(std::function<int(const std::vector<int> &, Solver::TLevel)> Given)
{
    const std::lock_guard Guard(Lock);
    Script = std::move(Given);
}

void HeldSearch::Answer(int Column)
{
    {
        const std::lock_guard Guard(Lock);
        Given = Column;
    }
    Changed.notify_all();
}

std::optional<int> HeldSearch::Choose(const TSearchWorker::TQuestion &Question, const std::atomic<bool> &Stop)
{
    std::unique_lock Guard(Lock);
    Asked.push_back({Question.Moves, Question.Level, false, false});
    // An index stays valid even if Asked grows while the wait below has released Lock.
    const std::size_t Index = Asked.size() - 1;
    StopFlag = &Stop;
    // Drops any earlier answer: Answer(4) called before this point is lost, so a test awaits the
    // question first.
    Given.reset();
    Changed.notify_all();
    std::optional<int> Result;
    // The script runs with Lock held, so it must not call this object's locking methods.
    if (Script) {
        Result = Script(Question.Moves, Question.Level);
    } else {
        // As a search polls its flag: every millisecond.
        while (!Given && (!Stop || Stubborn))
            Changed.wait_for(Guard, std::chrono::milliseconds(1));
        // Still empty when the stop, not Answer, ended the wait.
        Result = Given;
    }
    Asked[Index].StopAsked = Stop;
    Asked[Index].Ended = true;
    // Covers one question only, even one the script answered.
    Stubborn = false;
    // Cleared before Lock is released, so StopAskedNow cannot read the caller's flag after the
    // question has returned.
    StopFlag = nullptr;
    Changed.notify_all();
    return Result;
}

bool HeldSearch::AwaitQuestions(std::size_t Count)
{
    std::unique_lock Guard(Lock);
    // Asked is never emptied, so Count is a running total: after two questions, awaiting the next
    // takes 3.
    return Changed.wait_for(Guard, Bound, [&] { return Asked.size() >= Count; });
}

bool HeldSearch::AwaitLastEnded()
{
    std::unique_lock Guard(Lock);
    return Changed.wait_for(Guard, Bound, [&] { return !Asked.empty() && Asked.back().Ended; });
}

std::vector<HeldSearch::Question> HeldSearch::Questions() const
{
    const std::lock_guard Guard(Lock);
    return Asked;
}

HeldSearch::Question HeldSearch::Last() const
{
    const std::lock_guard Guard(Lock);
    return Asked.empty() ? Question{} : Asked.back();
}

bool HeldSearch::StopAskedNow() const
{
    const std::lock_guard Guard(Lock);
    return StopFlag && *StopFlag;
}

} // namespace testing_search
