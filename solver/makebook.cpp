// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Works out the opening knowledge (solver/openingbook.h says what it holds
// and its format) and writes it:
//
//     makebook [--threads N] [--work FILE] [--outer OUTER] DEPTH OUTPUT
//
// The book holds the positions of the first DEPTH plies; with --outer,
// those reached only from an opening in an outer column (1, 2, 6 or 7,
// which lose) down to ply OUTER only. The positions of the deepest ply,
// and those of ply OUTER reached only from an outer opening, are solved
// by the search, each thread with its own transposition table; those of
// the plies above from the scores of their children. Whatever the threads' number and pace, the
// scores are exact and each best move is chosen by the same rule, so the
// output is the same to the bit. --work names a file where the solved
// positions are kept as they come: a run stopped and started again with
// the same file goes on where it was.

#include "solver/bookindex.h"
#include "solver/moveorder.h"
#include "solver/position.h"
#include "solver/search.h"
#include "solver/transpositiontable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

using namespace Solver;

namespace {

constexpr int MinScore = TPosition::MinScore;

struct TSolved {
    std::int8_t Score = 0;
    std::uint8_t Column = 0;
};

// The position the book holds for Position: it or its mirror image.
TPosition Held(const TPosition &Position)
{
    const TPosition Mirror = Position.Mirrored();
    return Mirror.Key() < Position.Key() ? Mirror : Position;
}

// Whether the search settles Position before it asks the book.
bool Settled(const TPosition &Position)
{
    return Position.CanWinNext() || Position.NonLosingMoves() == 0;
}

// A held position, and whether it is reached from an opening in an outer
// column (1, 2, 6 or 7) and from none in columns 3 to 5.
struct THeldPosition {
    TPosition Position;
    bool Outer = false;
};

// Each ply's held positions, in the order they are met ply after ply:
// those reached from an opening in columns 3 to 5 (which come first, the
// openings being tried from the centre out) down to ply Depth, the outer
// openings' down to ply Outer only.
std::vector<std::vector<THeldPosition>> HeldPositions(int Depth, int Outer)
{
    std::vector<std::vector<THeldPosition>> Plies(Depth + 1);
    std::vector<THeldPosition> Layer{{TPosition{}, false}};
    for (int Ply = 0; Ply <= Depth; ++Ply) {
        for (const THeldPosition &Held : Layer)
            if (!Settled(Held.Position) && (Ply <= Outer || !Held.Outer))
                Plies[Ply].push_back(Held);
        std::unordered_map<TBits, bool> Seen;
        std::vector<THeldPosition> Next;
        for (const THeldPosition &Parent : Layer)
            for (const int Column : TMoveOrder::Columns)
                if (Parent.Position.CanPlay(Column) && !Parent.Position.IsWinningMove(Column)) {
                    TPosition Child = Parent.Position;
                    Child.Play(Column);
                    Child = Held(Child);
                    // The held opening is in columns 1 to 4 (the others
                    // are their mirror images): 1 and 2 are outer.
                    const bool Outer = Ply == 0 ? std::countr_zero(Child.Mask()) / (TPosition::Height + 1) < 2
                                                : Parent.Outer;
                    if (Seen.emplace(Child.Key(), true).second)
                        Next.push_back({Child, Outer});
                }
        Layer.swap(Next);
    }
    return Plies;
}

// Reads the solved positions a stopped run kept.
void ReadWork(const std::string &Path, std::vector<TSolved> &Solved, std::vector<char> &Done)
{
    FILE *File = std::fopen(Path.c_str(), "rb");
    if (File == nullptr)
        return;
    unsigned char Record[6];
    while (std::fread(Record, 1, sizeof Record, File) == sizeof Record) {
        const std::uint32_t Slot =
            Record[0] | Record[1] << 8 | Record[2] << 16 | std::uint32_t{Record[3]} << 24;
        if (Slot < Solved.size()) {
            Solved[Slot] = {static_cast<std::int8_t>(Record[4]), Record[5]};
            Done[Slot] = 1;
        }
    }
    std::fclose(File);
}

// Solves the deepest ply's positions on Threads threads.
std::vector<TSolved> SolveDeepest(const std::vector<TPosition> &Positions, int Threads,
                                  const std::string &Work)
{
    std::vector<TSolved> Solved(Positions.size());
    std::vector<char> Done(Positions.size(), 0);
    if (!Work.empty())
        ReadWork(Work, Solved, Done);
    FILE *Kept = Work.empty() ? nullptr : std::fopen(Work.c_str(), "ab");
    if (!Work.empty() && Kept == nullptr) {
        std::fprintf(stderr, "makebook: cannot write %s\n", Work.c_str());
        std::exit(EXIT_FAILURE);
    }

    // Positions met one after the other share much of what lies below
    // them: each thread takes a run of them.
    constexpr std::size_t Run = 64;
    std::atomic<std::size_t> NextRun{0};
    std::atomic<std::size_t> Finished{static_cast<std::size_t>(std::count(Done.begin(), Done.end(), 1))};
    std::atomic<std::uint64_t> Nodes{0};
    std::mutex Writing;
    const std::atomic<bool> Never{false};
    const auto Start = std::chrono::steady_clock::now();

    const auto Solver = [&] {
        const auto Table = std::make_unique<TTranspositionTable>();
        for (;;) {
            const std::size_t First = NextRun.fetch_add(Run);
            if (First >= Positions.size())
                return;
            const std::size_t Last = std::min(First + Run, Positions.size());
            std::vector<unsigned char> Records;
            for (std::size_t Slot = First; Slot < Last; ++Slot) {
                if (Done[Slot])
                    continue;
                TSearch Search(*Table, nullptr, Never);
                const int Score = *Search.Solve(Positions[Slot]);
                const int Column = *Search.BestColumn(Positions[Slot], Score);
                Solved[Slot] = {static_cast<std::int8_t>(Score), static_cast<std::uint8_t>(Column)};
                Nodes += Search.Nodes();
                const auto S = static_cast<std::uint32_t>(Slot);
                Records.insert(Records.end(),
                               {static_cast<unsigned char>(S), static_cast<unsigned char>(S >> 8),
                                static_cast<unsigned char>(S >> 16), static_cast<unsigned char>(S >> 24),
                                static_cast<unsigned char>(Score), static_cast<unsigned char>(Column)});
            }
            const std::lock_guard Lock(Writing);
            if (Kept != nullptr && !Records.empty()) {
                std::fwrite(Records.data(), 1, Records.size(), Kept);
                std::fflush(Kept);
            }
            const std::size_t Count = (Finished += Records.size() / 6);
            const double Seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
            std::fprintf(stderr, "\rmakebook: %zu of %zu positions, %.0f s, %.2e positions searched", Count,
                         Positions.size(), Seconds, static_cast<double>(Nodes.load()));
        }
    };
    std::vector<std::thread> Workers;
    for (int I = 0; I < Threads; ++I)
        Workers.emplace_back(Solver);
    for (std::thread &Worker : Workers)
        Worker.join();
    std::fprintf(stderr, "\n");
    if (Kept != nullptr)
        std::fclose(Kept);
    return Solved;
}

// The score of the move into Column, from Position's mover's side, the
// plies below known.
int MoveScore(const TPosition &Position, int Column, const std::unordered_map<TBits, TSolved> &Below)
{
    if (Position.IsWinningMove(Column))
        return TPosition::WinScore(Position.Moves() / 2 + 1);
    TPosition Child = Position;
    Child.Play(Column);
    if (Child.CanWinNext())
        return -TPosition::WinScore(Child.Moves() / 2 + 1);
    if (Child.NonLosingMoves() == 0)
        return TPosition::WinScore(Position.Moves() / 2 + 2);
    return -Below.at(Held(Child).Key()).Score;
}

// A position's score and best move from those of the ply below.
TSolved SolveAbove(const TPosition &Position, const std::unordered_map<TBits, TSolved> &Below)
{
    int Best = MinScore - 1;
    for (const int Column : TMoveOrder::Columns)
        if (Position.CanPlay(Column))
            Best = std::max(Best, MoveScore(Position, Column, Below));
    // The best move is chosen as the search chooses it.
    TMoveOrder Order;
    for (const int Column : TMoveOrder::Columns)
        if (const TBits Move = Position.NonLosingMoves() & ColumnCells(Column))
            Order.Add(Move, Position.RankAfter(Move));
    int Column = -1;
    for (int I = 0; I < Order.Count() && Column < 0; ++I) {
        const int C = std::countr_zero(Order[I]) / (TPosition::Height + 1);
        if (MoveScore(Position, C, Below) == Best)
            Column = C;
    }
    return {static_cast<std::int8_t>(Best), static_cast<std::uint8_t>(Column)};
}

void Put32(std::vector<unsigned char> &Out, std::uint32_t Value)
{
    for (int I = 0; I < 4; ++I)
        Out.push_back(static_cast<unsigned char>(Value >> (8 * I)));
}

} // namespace

int main(int argc, char **argv)
{
    int Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string Work;
    int Outer = -1;
    std::vector<std::string> Arguments;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--threads") == 0 && I + 1 < argc)
            Threads = std::max(1, std::atoi(argv[++I]));
        else if (std::strcmp(argv[I], "--work") == 0 && I + 1 < argc)
            Work = argv[++I];
        else if (std::strcmp(argv[I], "--outer") == 0 && I + 1 < argc)
            Outer = std::atoi(argv[++I]);
        else
            Arguments.emplace_back(argv[I]);
    }
    if (Arguments.size() != 2 || std::atoi(Arguments[0].c_str()) < 0 ||
        std::atoi(Arguments[0].c_str()) > 12) {
        std::fprintf(
            stderr,
            "usage: makebook [--threads N] [--work FILE] [--outer DEPTH] DEPTH OUTPUT (DEPTH 0 to 12)\n");
        return 2;
    }
    const int Depth = std::atoi(Arguments[0].c_str());
    if (Outer < 0 || Outer > Depth)
        Outer = Depth;

    const std::vector<std::vector<THeldPosition>> Plies = HeldPositions(Depth, Outer);
    // Solved by the search: the deepest ply's positions, then those of ply
    // Outer that no ply below holds.
    std::vector<TPosition> Searched;
    for (const THeldPosition &Held : Plies[Depth])
        Searched.push_back(Held.Position);
    if (Outer < Depth)
        for (const THeldPosition &Held : Plies[Outer])
            if (Held.Outer)
                Searched.push_back(Held.Position);
    const std::vector<TSolved> Found = SolveDeepest(Searched, Threads, Work);
    std::vector<std::vector<TSolved>> Solved(Depth + 1);
    Solved[Depth].assign(Found.begin(), Found.begin() + static_cast<std::ptrdiff_t>(Plies[Depth].size()));
    std::size_t NextFound = Plies[Depth].size();
    for (int Ply = Depth - 1; Ply >= 0; --Ply) {
        std::unordered_map<TBits, TSolved> Below;
        for (std::size_t I = 0; I < Plies[Ply + 1].size(); ++I)
            Below.emplace(Plies[Ply + 1][I].Position.Key(), Solved[Ply + 1][I]);
        for (const THeldPosition &Held : Plies[Ply])
            Solved[Ply].push_back(Ply == Outer && Outer < Depth && Held.Outer
                                      ? Found[NextFound++]
                                      : SolveAbove(Held.Position, Below));
    }

    std::vector<unsigned char> Out{'C', '4', 'O', 'B', 1, static_cast<unsigned char>(Depth)};
    for (int Ply = 0; Ply <= Depth; ++Ply) {
        // In the order of the positions' numbers.
        std::vector<std::pair<std::uint64_t, TSolved>> Numbered;
        for (std::size_t I = 0; I < Plies[Ply].size(); ++I)
            Numbered.emplace_back(BookIndex::Of(Plies[Ply][I].Position), Solved[Ply][I]);
        std::sort(Numbered.begin(), Numbered.end(),
                  [](const auto &A, const auto &B) { return A.first < B.first; });
        Put32(Out, static_cast<std::uint32_t>(Numbered.size()));
        std::vector<unsigned char> Present((BookIndex::Universe(Ply) + 63) / 64 * 8, 0);
        for (const auto &[Number, Entry] : Numbered)
            Present[Number / 8] |= static_cast<unsigned char>(1 << (Number % 8));
        Out.insert(Out.end(), Present.begin(), Present.end());
        for (const auto &[Number, Entry] : Numbered)
            Out.push_back(static_cast<unsigned char>(Entry.Score - MinScore));
        std::vector<unsigned char> Columns((Numbered.size() + 1) / 2, 0);
        for (std::size_t I = 0; I < Numbered.size(); ++I)
            Columns[I / 2] |= static_cast<unsigned char>(Numbered[I].second.Column << (4 * (I % 2)));
        Out.insert(Out.end(), Columns.begin(), Columns.end());
        std::fprintf(stderr, "makebook: ply %d, %zu positions\n", Ply, Numbered.size());
    }
    FILE *File = std::fopen(Arguments[1].c_str(), "wb");
    if (File == nullptr || std::fwrite(Out.data(), 1, Out.size(), File) != Out.size() ||
        std::fclose(File) != 0) {
        std::fprintf(stderr, "makebook: cannot write %s\n", Arguments[1].c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
