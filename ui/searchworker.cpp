// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/searchworker.h"

#include "platform/application/application.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <utility>

TSearchWorker::TSearchWorker(QObject *Receiver, TAnswered Answered, TMakeChooser Make)
    : FReceiver(Receiver), FAnswered(std::move(Answered)), FMake(std::move(Make))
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

void TSearchWorker::Ask(TQuestion Question)
{
    {
        const std::lock_guard Guard(FLock);
        FPending = std::move(Question);
        FStop = true; // the question under way, if any, gives way
    }
    FWake.notify_one();
    if (!FThread.joinable())
        FThread = std::thread([this] { Run(); });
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
        QString Error;
        try {
            if (!Choose)
                Choose = FMake();
            Column = Choose(Question, FStop);
        } catch (const std::exception &Raised) {
            Error = QString::fromLocal8Bit(Raised.what());
        }
        if (!Error.isEmpty()) {
            QMetaObject::invokeMethod(
                FReceiver, [Error] { TApplication::ShowError(Error); }, Qt::QueuedConnection);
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
