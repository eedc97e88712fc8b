// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/searchworker.h"

#include <QMetaObject>
#include <QObject>

#include <exception>
#include <memory>
#include <system_error>
#include <utility>

TSearchWorker::TSearchWorker(QObject *Receiver, TAnswered Answered, TFailed Failed, TMakeChooser Make)
    : FReceiver(Receiver), FAnswered(std::move(Answered)), FFailed(std::move(Failed)), FMake(std::move(Make))
{
}

TSearchWorker::~TSearchWorker()
{
    {
        const std::lock_guard Guard(FLock);
        FEnding = true;
        FPending.reset();
        FStop = true;
    }
    FWake.notify_one();
    if (FThread.joinable())
        FThread.join();
}

bool TSearchWorker::Ask(TQuestion Question)
{
    {
        const std::lock_guard Guard(FLock);
        FPending = std::move(Question);
        FStop = true; // the question under way, if any, gives way
    }
    FWake.notify_one();
    if (FThread.joinable())
        return true;
    try {
        FThread = std::thread([this] { Run(); });
    } catch (const std::system_error &) { // the system's processes or memory are limited
        const std::lock_guard Guard(FLock);
        FPending.reset();
        return false;
    }
    return true;
}

void TSearchWorker::Stop()
{
    const std::lock_guard Guard(FLock);
    FPending.reset();
    FStop = true;
}

TSearchWorker::TMakeChooser TSearchWorker::Solving()
{
    return [] {
        // Shared by the copies of the chooser; it goes with the last, on
        // the worker's thread.
        auto Search = std::make_shared<Solver::TSolver>();
        return [Search](const TQuestion &Question, const std::atomic<bool> &Stop) {
            return Search->ChooseColumn(Question.Moves, Question.Level, Question.Seed, Stop);
        };
    };
}

void TSearchWorker::Run()
{
    TChoose Choose;
    for (;;) {
        TQuestion Question;
        {
            std::unique_lock Guard(FLock);
            FWake.wait(Guard, [this] { return FEnding || FPending.has_value(); });
            if (FEnding)
                return;
            Question = std::move(*FPending);
            FPending.reset();
            FStop = false;
        }
        std::optional<int> Column;
        try {
            if (!Choose)
                Choose = FMake();
            Column = Choose(Question, FStop);
        } catch (const std::exception &) { // its tables found no memory, say
            QMetaObject::invokeMethod(
                FReceiver, [Failed = FFailed, Number = Question.Number] { Failed(Number); },
                Qt::QueuedConnection);
            continue;
        }
        if (!Column || FStop)
            continue;
        // Delivered, or dropped, with the receiver, whatever becomes of the
        // worker meanwhile.
        QMetaObject::invokeMethod(
            FReceiver,
            [Answered = FAnswered, Number = Question.Number, Answer = *Column] { Answered(Number, Answer); },
            Qt::QueuedConnection);
    }
}
