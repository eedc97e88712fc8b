// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent's levels in whole games: each level's time per
// move (median, 99th percentile, maximum) and the levels' results against
// each other, from every opening of two moves, each pair playing each
// opening twice, each side starting once; and each level's peak memory,
// one solver playing both sides of those games in a process of its own.
//
//     solver_bench [OPENINGS]
//
// OPENINGS (1 to 49, all of them by default) plays fewer openings, for a
// quick look. One thread: the times are one core's.

#include "solver/position.h"
#include "solver/solver.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Solver;

namespace {

constexpr int Levels = 4;
const char *const LevelNames[Levels] = {"Beginner", "Medium", "Strong", "Perfect"};

long PeakKilobytes()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

enum TResult { FirstWins, Drawn, SecondWins };

struct TPlayer {
    TSolver *Solver;
    TLevel Level;
    std::vector<double> *Times; // milliseconds per move
};

// A game from Opening, First moving first; each move's time goes to its
// player's list.
TResult Play(const std::vector<int> &Opening, const TPlayer &First, const TPlayer &Second, std::uint64_t Seed)
{
    const std::atomic<bool> Never{false};
    std::vector<int> Moves = Opening;
    TPosition Position;
    for (const int Move : Opening)
        Position.Play(Move - 1);
    for (;;) {
        const TPlayer &Mover = Position.Moves() % 2 == 0 ? First : Second;
        const auto Start = std::chrono::steady_clock::now();
        const std::optional<int> Column = Mover.Solver->ChooseColumn(Moves, Mover.Level, Seed, Never);
        Mover.Times->push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
        if (!Column || *Column < 1 || *Column > 7 || !Position.CanPlay(*Column - 1)) {
            std::fprintf(stderr, "solver_bench: %s answered no legal column\n",
                         LevelNames[int(Mover.Level) - 1]);
            std::exit(EXIT_FAILURE);
        }
        if (Position.IsWinningMove(*Column - 1))
            return Position.Moves() % 2 == 0 ? FirstWins : SecondWins;
        Position.Play(*Column - 1);
        Moves.push_back(*Column);
        if (Position.Moves() == TPosition::Cells)
            return Drawn;
    }
}

double Percentile(std::vector<double> Times, double Fraction)
{
    std::sort(Times.begin(), Times.end());
    const std::size_t At = std::min(Times.size() - 1, static_cast<std::size_t>(Fraction * Times.size()));
    return Times[At];
}

std::vector<std::vector<int>> Openings(int Count)
{
    std::vector<std::vector<int>> All;
    for (int A = 1; A <= 7; ++A)
        for (int B = 1; B <= 7; ++B)
            All.push_back({A, B});
    All.resize(Count);
    return All;
}

// The child's part: the peak memory of one solver playing both sides at
// Level, in kilobytes, before it and with it.
int MeasureMemory(TLevel Level, int OpeningCount)
{
    const long Before = PeakKilobytes();
    std::vector<double> Ignored;
    {
        TSolver Alone;
        for (const std::vector<int> &Opening : Openings(OpeningCount))
            Play(Opening, {&Alone, Level, &Ignored}, {&Alone, Level, &Ignored}, 1);
    }
    std::printf("%ld %ld\n", Before, PeakKilobytes());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--memory")
        return MeasureMemory(TLevel(std::atoi(argv[2])), std::atoi(argv[3]));
    const int OpeningCount = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 49) : 49;
    const std::vector<std::vector<int>> Openings = ::Openings(OpeningCount);

    long Before[Levels] = {};
    long Peak[Levels] = {};
    for (int L = 0; L < Levels; ++L) {
        const std::string Command =
            std::string(argv[0]) + " --memory " + std::to_string(L + 1) + " " + std::to_string(OpeningCount);
        FILE *Child = popen(Command.c_str(), "r");
        if (Child == nullptr || std::fscanf(Child, "%ld %ld", &Before[L], &Peak[L]) != 2 ||
            pclose(Child) != 0) {
            std::fprintf(stderr, "solver_bench: cannot measure %s's memory\n", LevelNames[L]);
            return EXIT_FAILURE;
        }
    }

    // Every level against every level, itself included, each with its own
    // solver, as two programs would be.
    std::array<std::vector<double>, Levels> Times;
    // Wins[a][b]: games level a won against level b; Draws alike.
    int Wins[Levels][Levels] = {};
    int Draws[Levels][Levels] = {};
    int Games[Levels][Levels] = {};
    for (int A = 0; A < Levels; ++A)
        for (int B = 0; B < Levels; ++B) {
            TSolver SolverA, SolverB;
            for (std::size_t I = 0; I < Openings.size(); ++I) {
                const std::uint64_t Seed = 1000 * I + 10 * A + B;
                const TResult Result = Play(Openings[I], {&SolverA, TLevel(A + 1), &Times[A]},
                                            {&SolverB, TLevel(B + 1), &Times[B]}, Seed);
                if (A == B)
                    continue;
                ++Games[A][B];
                ++Games[B][A];
                if (Result == FirstWins)
                    ++Wins[A][B];
                else if (Result == SecondWins)
                    ++Wins[B][A];
                else {
                    ++Draws[A][B];
                    ++Draws[B][A];
                }
            }
            std::fprintf(stderr, "\rsolver_bench: %s against %s played   ", LevelNames[A], LevelNames[B]);
        }
    std::fprintf(stderr, "\n");

    std::printf("Time per move over whole games from %d openings, first and second (ms); peak memory of one\n"
                "solver playing both sides, above the program without it (MiB)\n",
                OpeningCount);
    std::printf(
        "| Level | Moves | Median | 99th percentile | Maximum | Memory |\n|---|---|---|---|---|---|\n");
    for (int L = 0; L < Levels; ++L)
        std::printf("| %s | %zu | %.2f | %.2f | %.2f | %.1f |\n", LevelNames[L], Times[L].size(),
                    Percentile(Times[L], 0.5), Percentile(Times[L], 0.99), Percentile(Times[L], 1.0),
                    (Peak[L] - Before[L]) / 1024.0);
    std::printf("\nResults of the stronger level (won-drawn-lost), each side starting as often\n");
    std::printf("| Stronger | Weaker | Won | Drawn | Lost |\n|---|---|---|---|---|\n");
    for (int A = Levels - 1; A >= 0; --A)
        for (int B = A - 1; B >= 0; --B)
            std::printf("| %s | %s | %d | %d | %d |\n", LevelNames[A], LevelNames[B], Wins[A][B], Draws[A][B],
                        Wins[B][A]);
    return EXIT_SUCCESS;
}
