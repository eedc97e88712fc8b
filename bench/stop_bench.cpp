// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon the computer's search stops once the game asks it to (a new
// game, "Reinitialiser", the names dialog, a close): through the window's
// own worker and the game's search, at the perfect level, from positions
// of random games, the stop asked for a while after each search began.
// Prints the time from the stop to the search's return (median, 99th
// percentile, max; the goal is 50 ms at most), and how many searches ended
// by themselves before the stop came.
//
//     stop_bench [positions] [milliseconds before the stop]

#include "ui/searchworker.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A position of a random game that is not over: Count columns from the
// empty grid, none making four in a line.
std::vector<int> RandomPosition(std::mt19937 &Random, int Count)
{
    for (;;) {
        int Cells[7][6] = {};
        int Height[7] = {};
        std::vector<int> Moves;
        bool Over = false;
        for (int Move = 0; Move < Count && !Over; ++Move) {
            int Column = static_cast<int>(Random() % 7);
            for (int Tries = 0; Height[Column] == 6 && Tries < 7; ++Tries)
                Column = (Column + 1) % 7;
            const int Row = Height[Column]++, Player = Move % 2 + 1;
            Cells[Column][Row] = Player;
            Moves.push_back(Column + 1);
            const int Steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
            for (const auto &Step : Steps) {
                int Run = 1;
                for (const int Sign : {1, -1})
                    for (int K = 1;; ++K) {
                        const int C = Column + Sign * K * Step[0], R = Row + Sign * K * Step[1];
                        if (C < 0 || C > 6 || R < 0 || R > 5 || Cells[C][R] != Player)
                            break;
                        ++Run;
                    }
                Over = Over || Run >= 4;
            }
        }
        if (!Over)
            return Moves;
    }
}

double Percentile(std::vector<double> Values, double Share)
{
    std::sort(Values.begin(), Values.end());
    return Values[std::min(Values.size() - 1,
                           static_cast<std::size_t>(Share * static_cast<double>(Values.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    const int Positions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int Wait = argc > 2 ? std::max(0, std::atoi(argv[2])) : 20;

    // The game's search, its returns told to the bench.
    std::mutex Lock;
    std::condition_variable Changed;
    bool Began = false, Returned = false;
    Clock::time_point ReturnedAt;
    const TSearchWorker::TMakeChooser Solving = TSearchWorker::Solving();
    QObject Receiver;
    TSearchWorker Worker(
        &Receiver, [](std::uint64_t, int) {}, [](std::uint64_t) {},
        [&] {
            TSearchWorker::TChoose Choose = Solving();
            return [&, Choose](const TSearchWorker::TQuestion &Question, const std::atomic<bool> &Stop) {
                {
                    const std::lock_guard Guard(Lock);
                    Began = true;
                }
                Changed.notify_all();
                const std::optional<int> Column = Choose(Question, Stop);
                {
                    const std::lock_guard Guard(Lock);
                    Returned = true;
                    ReturnedAt = Clock::now();
                }
                Changed.notify_all();
                return Column;
            };
        });

    std::mt19937 Random(20261223);
    std::vector<double> Latencies;
    int EndedFirst = 0;
    for (std::uint64_t Number = 1; Number <= static_cast<std::uint64_t>(Positions); ++Number) {
        const std::vector<int> Moves = RandomPosition(Random, 6 + static_cast<int>(Random() % 14));
        {
            const std::lock_guard Guard(Lock);
            Began = Returned = false;
        }
        if (!Worker.Ask({Moves, Solver::TLevel::Perfect, Number, Number})) {
            std::fprintf(stderr, "stop_bench: the system refuses the worker its thread\n");
            return 1;
        }
        {
            std::unique_lock Guard(Lock);
            Changed.wait(Guard, [&] { return Began; });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(Wait));
        const Clock::time_point StoppedAt = Clock::now();
        Worker.Stop();
        std::unique_lock Guard(Lock);
        Changed.wait(Guard, [&] { return Returned; });
        if (ReturnedAt <= StoppedAt)
            ++EndedFirst;
        else
            Latencies.push_back(std::chrono::duration<double, std::milli>(ReturnedAt - StoppedAt).count());
    }
    std::printf("%d positions, the stop %d ms after each search began: %d searches ended before it\n",
                Positions, Wait, EndedFirst);
    if (Latencies.empty())
        return 0;
    std::printf("from the stop to the search's return, over %zu searches: median %.2f ms, 99th percentile "
                "%.2f ms, max %.2f ms (goal: at most 50 ms)\n",
                Latencies.size(), Percentile(Latencies, 0.5), Percentile(Latencies, 0.99),
                *std::max_element(Latencies.begin(), Latencies.end()));
    return 0;
}
