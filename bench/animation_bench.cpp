// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one placement tick and one winning tick, compositions
// included; then the schedule the real timers keep, from a move to each
// frame being composed, against the animation's design (60, 85, 110 and
// 135 ms for the first move after start-up, 25, 50, 75 and 100 ms later),
// and when the first tick comes after each change the timer's rules cover.
#include "assets/pictures.h"
#include "presentation/boardanimation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Rig {
    Rig()
        : Player1(TImageList::FromStrip(Pictures::Player1Frames(), Pieces::FrameSize, Pieces::FrameSize)),
          Player2(TImageList::FromStrip(Pictures::Player2Frames(), Pieces::FrameSize, Pieces::FrameSize)),
          Board(Pictures::Grid(), Player1, Player2, Engine)
    {
        Engine.OnInitialisation = [](TGameEngine &Sender) { Sender.NewGame(); };
        Engine.OnNewGame = [this](TGameEngine &) { Board.NewGame(); };
        Engine.OnPlay = [this](TGameEngine &) { Board.Play(); };
        Engine.OnGameWiner = [this](TGameEngine &) { Board.CopyWinLine(); };
        Engine.Initialise();
    }
    TImageList Player1, Player2;
    TGameEngine Engine;
    TBoardAnimation Board;
};

void BM_PlacementTick(benchmark::State &State)
{
    Rig R;
    R.Engine.Play(4);
    for (auto _ : State) {
        R.Board.Play(); // the same piece again, from frame 0
        for (int Frame = 0; Frame < 4; ++Frame)
            R.Board.Timer1Timer();
    }
    State.counters["ticks"] =
        benchmark::Counter(4, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlacementTick)->Unit(benchmark::kMicrosecond);

void BM_WinningTick(benchmark::State &State)
{
    Rig R;
    for (const int C : {1, 2, 1, 2, 1, 2, 1})
        R.Engine.Play(C);
    R.Board.StartWinningLine();
    for (auto _ : State)
        R.Board.WinAnimateTimerTimer();
}
BENCHMARK(BM_WinningTick)->Unit(benchmark::kMicrosecond);

// Moves a piece and records when each of its frames is composed.
std::vector<double> FrameTimes(Rig &R, int Column)
{
    std::vector<double> Times;
    QElapsedTimer Clock;
    const QMetaObject::Connection Recording =
        QObject::connect(&R.Board, &TBoardAnimation::pictureChanged,
                         [&](const QImage &) { Times.push_back(Clock.nsecsElapsed() / 1e6); });
    QEventLoop Loop;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        if (!R.Board.PlacementTimer().Enabled())
            Loop.quit();
    });
    Clock.start();
    R.Engine.Play(Column);
    Poll.start(1);
    Loop.exec();
    QObject::disconnect(Recording);
    return Times;
}

void Report(const char *What, const std::vector<double> &Deviations, const char *Unit = "frames")
{
    std::vector<double> Sorted = Deviations;
    std::sort(Sorted.begin(), Sorted.end());
    std::printf("%-34s %s %4zu  median |deviation| %.2f ms  worst %.2f ms\n", What, Unit, Sorted.size(),
                Sorted[Sorted.size() / 2], Sorted.back());
}

void MeasureSchedule()
{
    std::vector<double> First, Later;
    // Each frame one placement interval after the one before, the first
    // after the first interval.
    double FirstSchedule[Pieces::FrameCount], LaterSchedule[Pieces::FrameCount];
    for (int I = 0; I < Pieces::FrameCount; ++I) {
        FirstSchedule[I] = Pieces::FirstPlacementInterval + I * Pieces::PlacementInterval;
        LaterSchedule[I] = (I + 1) * Pieces::PlacementInterval;
    }
    for (int Run = 0; Run < 20; ++Run) {
        Rig R;
        const std::vector<double> T = FrameTimes(R, 1 + Run % 7);
        for (std::size_t I = 0; I < 4 && I < T.size(); ++I)
            First.push_back(std::abs(T[I] - FirstSchedule[I]));
        // Later moves on the same rig; start a new game before a column fills.
        for (int Move = 0; Move < 4; ++Move) {
            const std::vector<double> L = FrameTimes(R, 1 + (Run + Move) % 7);
            for (std::size_t I = 0; I < 4 && I < L.size(); ++I)
                Later.push_back(std::abs(L[I] - LaterSchedule[I]));
        }
    }
    std::printf("\nSchedule kept by the real timers (goal: median under 2 ms, worst under 5 ms)\n");
    Report("first move after start-up", First);
    Report("later moves", Later);
}

// When the first tick comes after a change made 200 ms into a 400 ms
// period: enabling again or giving the same interval keeps it (tick at
// 400), a new interval of 300 ms restarts it from the change (tick at 500).
void MeasureTimerRules()
{
    struct Case {
        const char *What;
        double Expected;
        void (*Change)(TTimer &);
    };
    const Case Cases[] = {
        {"enabled again at 200 ms", 400, [](TTimer &T) { T.SetEnabled(true); }},
        {"same interval at 200 ms", 400, [](TTimer &T) { T.SetInterval(400); }},
        {"new interval 300 at 200 ms", 500, [](TTimer &T) { T.SetInterval(300); }},
    };
    std::printf("\nFirst tick after a change to a 400 ms timer (5 runs each)\n");
    for (const Case &C : Cases) {
        std::vector<double> Deviations;
        for (int Run = 0; Run < 5; ++Run) {
            TTimer Timer(400);
            QElapsedTimer Clock;
            QEventLoop Loop;
            double At = -1;
            QObject::connect(&Timer, &TTimer::fired, [&] {
                At = Clock.nsecsElapsed() / 1e6;
                Loop.quit();
            });
            Clock.start();
            Timer.SetEnabled(true);
            QTimer::singleShot(200, Qt::PreciseTimer, [&] { C.Change(Timer); });
            Loop.exec();
            Deviations.push_back(std::abs(At - C.Expected));
        }
        Report(C.What, Deviations, "ticks ");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MeasureSchedule();
    MeasureTimerRules();
}
