// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole random games through the engine, against a bitboard judge of the
// same move sequences, and the heap allocations Play makes.
#include "engine/gameengine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {
// Counts calls to the replaced operator new across the whole process, so a reader takes the
// difference of two readings around the code it measures.
std::atomic<std::uint64_t> Allocations{0};
}

// Counting replacement of the global allocator; GCC cannot see that the
// pair below matches, since both halves are ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(std::size_t Size)
{
    // Relaxed order is enough: only the total matters, and no other data is published through it.
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void *P = std::malloc(Size ? Size : 1))
        return P;
    throw std::bad_alloc();
}
void operator delete(void *P) noexcept
{
    std::free(P);
}
void operator delete(void *P, std::size_t) noexcept
{
    std::free(P);
}

namespace {

// Bit (column * 7 + row) per piece, a spare row above each column.
struct Bitboard {
    std::uint64_t Pieces[2] = {0, 0};
    int Height[7] = {0, 0, 0, 0, 0, 0, 0};

    // Pairs marks each piece with a neighbour one step on, and two such pairs two steps apart make
    // four in line. Column 0 filled to row 3 is 0b1111: with shift 1, Pairs is 0b0111, and 0b0111
    // & 0b0001 is not zero. Shift 1 runs up a column, 7 along a row, 6 and 8 along the diagonals.
    // The spare row stays empty, so no line runs on from the top of one column into the next.
    static bool Aligned(std::uint64_t B)
    {
        for (const int Shift : {1, 7, 6, 8}) {
            const std::uint64_t Pairs = B & (B >> Shift);
            if (Pairs & (Pairs >> (2 * Shift)))
                return true;
        }
        return false;
    }
    // 0 go on, 1 win, 2 draw, -1 full column
    int Play(int Player, int Column)
    {
        if (Height[Column] == 6)
            return -1;
        // Column counts from 0 here. Column 3 holding two pieces sets bit 3 * 7 + 2 = 23, then its
        // height becomes 3.
        Pieces[Player] |= std::uint64_t{1} << (Column * 7 + Height[Column]++);
        if (Aligned(Pieces[Player]))
            return 1;
        // Reached only without a win, so a last piece that both fills the board and aligns four
        // counts as a win.
        for (const int H : Height)
            if (H < 6)
                return 0;
        return 2;
    }
};

// Legal games played to their end, columns 1..7.
std::vector<std::vector<std::int32_t>> MakeGames(std::size_t Count)
{
    // The fixed seed gives the same games on each run, which keeps results comparable.
    std::mt19937 Random(42);
    std::vector<std::vector<std::int32_t>> Games;
    while (Games.size() < Count) {
        Bitboard B;
        std::vector<std::int32_t> Moves;
        int Player = 0;
        for (;;) {
            const int Column = static_cast<int>(Random() % 7);
            const int Result = B.Play(Player, Column);
            // A full column leaves the board unchanged, so the same player draws another.
            if (Result < 0)
                continue;
            Moves.push_back(Column + 1);
            if (Result > 0)
                break;
            Player ^= 1;
        }
        Games.push_back(std::move(Moves));
    }
    return Games;
}

const std::vector<std::vector<std::int32_t>> &Games()
{
    static const auto All = MakeGames(1000);
    return All;
}

void BM_EngineGames(benchmark::State &State)
{
    TGameEngine Engine;
    Engine.SetPlayer1Name("Tamsel");
    Engine.SetPlayer2Name("Brudo");
    std::int64_t Ends = 0;
    Engine.OnInitialisation = [](TGameEngine &Sender) { Sender.NewGame(); };
    Engine.OnGameWiner = [&Ends](TGameEngine &) { ++Ends; };
    Engine.OnGameNull = [&Ends](TGameEngine &) { ++Ends; };
    Engine.Initialise();
    std::size_t Next = 0;
    std::uint64_t PlayAllocations = 0, Moves = 0;
    for (auto _ : State) {
        const auto &Game = Games()[Next++ % Games().size()];
        // Read after the game is fetched, so building the games on first use is not counted as
        // Play's allocations.
        const std::uint64_t Before = Allocations.load(std::memory_order_relaxed);
        for (const std::int32_t Column : Game)
            Engine.Play(Column);
        PlayAllocations += Allocations.load(std::memory_order_relaxed) - Before;
        Moves += Game.size();
        Engine.NewGame();
    }
    benchmark::DoNotOptimize(Ends);
    State.counters["allocs_per_play"] = static_cast<double>(PlayAllocations) / static_cast<double>(Moves);
    State.counters["moves_per_game"] = static_cast<double>(Moves) / static_cast<double>(State.iterations());
}
BENCHMARK(BM_EngineGames);

void BM_BitboardJudge(benchmark::State &State)
{
    std::size_t Next = 0;
    std::int64_t Ends = 0;
    for (auto _ : State) {
        const auto &Game = Games()[Next++ % Games().size()];
        Bitboard B;
        int Player = 0;
        for (const std::int32_t Column : Game) {
            // The stored moves count columns from 1, the judge from 0. Wins and draws both add
            // one.
            Ends += B.Play(Player, Column - 1) > 0;
            Player ^= 1;
        }
        benchmark::DoNotOptimize(B);
    }
    benchmark::DoNotOptimize(Ends);
}
BENCHMARK(BM_BitboardJudge);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        // Time per iteration, which is one whole game in both benchmarks.
        for (const Run &R : Runs)
            Times[R.benchmark_name()] = R.GetAdjustedRealTime();
    }
    std::map<std::string, double> Times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    const auto Engine = Reporter.Times.find("BM_EngineGames");
    const auto Judge = Reporter.Times.find("BM_BitboardJudge");
    // A benchmark filter on the command line can leave either one out, and then there is no ratio
    // to print.
    if (Engine != Reporter.Times.end() && Judge != Reporter.Times.end())
        std::printf("engine / bitboard judge, per whole game: %.2fx (goal: at most 4x)\n",
                    Engine->second / Judge->second);
    benchmark::Shutdown();
}
