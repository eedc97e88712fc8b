// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboardplay.h"

#include "engine/gameengine.h"
#include "platform/accessibility/accessibleparts.h"
#include "platform/accessibility/announcements.h"
#include "platform/application/application.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/workarounds/keyrepeats.h"
#include "ui/boardreading.h"
#include "ui/focusmarks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {

constexpr std::int32_t Columns = TGameEngine::ColumnCount;
constexpr std::int32_t Rows = TGameEngine::RowCount;

// Hears, in any of the application's windows, every mouse press, each key
// press, and each box or dialog of the window that closes while it has the
// keyboard.
class TApplicationWatch : public QObject {
public:
    TApplicationWatch(QObject *Owner, QWidget *Window, const TKeyRepeats &Repeats,
                      std::function<void()> Pressed)
        : QObject(Owner), Window(Window), Repeats(Repeats), Pressed(std::move(Pressed))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        switch (Event->type()) {
        case QEvent::KeyPress:
            // A key held down acts in the window that took its press, and
            // nowhere else: the box a drop on a full column opens is not
            // answered by the repeats of the key that dropped, nor does
            // the key that closed a dialog go on in the window behind.
            if (auto *Control = qobject_cast<QWidget *>(Watched)) {
                const auto &Key = static_cast<const QKeyEvent &>(*Event);
                QPointer<QWidget> &PressedIn = KeyWindows[Key.key()];
                if (!Repeats.Repeats(Key))
                    PressedIn = Control->window();
                else if (PressedIn != Control->window())
                    return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Pressed();
            break;
        case QEvent::Hide:
            // A box or dialog of the window has closed: the keyboard goes
            // back to the window, whose focus goes back where it was, as a
            // window system does when it gives a dialog's parent the
            // keyboard again; the game does it whatever the window system
            // does. (A box closes by its player's hand, in the game.)
            if (auto *Box = qobject_cast<QWidget *>(Watched);
                Box && Box->isWindow() && Box->parentWidget() && Box->parentWidget()->window() == Window)
                QTimer::singleShot(0, Window, [Window = Window] {
                    // Unless another box has opened meanwhile.
                    const QWidget *Active = QApplication::activeWindow();
                    // (Asked of the window system directly: Qt takes a
                    // window whose hidden dialog still has the keyboard for
                    // active already.)
                    if (Window->isVisible() && Window->windowHandle() && !QApplication::activeModalWidget() &&
                        (!Active || Active == Window || !Active->isVisible()))
                        Window->windowHandle()->requestActivate();
                });
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *Window;
    const TKeyRepeats &Repeats;
    std::function<void()> Pressed;
    std::map<int, QPointer<QWidget>> KeyWindows; // the window each key was last pressed in
};

} // namespace

TKeyboardPlay::TKeyboardPlay(QWidget *Window, TImage *Grid, TAccessibleParts *Columns,
                             const TCommands &Commands, const TGameEngine &Engine,
                             std::function<void(std::int32_t)> Drop)
    : QObject(Window), FWindow(Window), FGrid(Grid), FColumns(Columns), FCommands(Commands), FEngine(Engine),
      FDrop(std::move(Drop)), FMark(new TColumnMark(Grid)), FRepeats(new TKeyRepeats(this))
{
    // Tab goes from the grid through the commands and back to the grid;
    // a click gives no control the focus.
    FGrid->setFocusPolicy(Qt::TabFocus);
    FGrid->installEventFilter(this);
    QWidget *Previous = FGrid;
    for (std::size_t Index = 0; Index < FCommands.size(); ++Index) {
        TLabel *Command = FCommands[Index];
        Command->setFocusPolicy(Qt::TabFocus);
        Command->installEventFilter(this);
        QWidget::setTabOrder(Previous, Command);
        Previous = Command;
        // After the window's own hover colours, which were bound first.
        connect(Command, &TLabel::mouseEntered, this, [this, Index] { FPointed[Index] = true; });
        connect(Command, &TLabel::mouseLeft, this, [this, Index, Command] {
            FPointed[Index] = false;
            if (Command == FMarked)
                MarkCommand(Command, true, false);
        });
    }
    // The shortcuts, wherever the focus is in the window (with none, keys
    // go to the window itself).
    FWindow->installEventFilter(this);
    new TApplicationWatch(this, FWindow, *FRepeats, [this] { Lead(false); });
    FRow = TBoardReading(FEngine).LandingRow(FColumn);
    if (FColumns)
        FColumns->SetCurrent(FColumn - 1);
    FMark->Mark(FColumn, FRow);
    FGrid->setFocus(Qt::OtherFocusReason);
}

TLabel *TKeyboardPlay::CommandOf(TKeyAction Action) const
{
    switch (Action) {
    case TKeyAction::NewGame:
        return FCommands[0];
    case TKeyAction::Reset:
        return FCommands[1];
    case TKeyAction::Options:
        return FCommands[2];
    case TKeyAction::Quit:
        return FCommands[3];
    default:
        return nullptr;
    }
}

void TKeyboardPlay::BoardChanged()
{
    const TPoint Last = FEngine.GetLastPosition();
    if (FEngine.GetCell(Last) != 0 && Last.X != FColumn) {
        Choose(Last.X);
        return;
    }
    ChooseRow(TBoardReading(FEngine).LandingRow(FColumn));
}

void TKeyboardPlay::MoveTakenBack(std::int32_t Column)
{
    Choose(Column);
}

void TKeyboardPlay::ShowHint(std::int32_t Column)
{
    if (!FGrid->hasFocus())
        FGrid->setFocus(Qt::OtherFocusReason);
    Lead(true);
    Choose(Column);
}

QPoint TKeyboardPlay::MenuPlace() const
{
    for (TLabel *Command : FCommands)
        if (Command->hasFocus())
            return Command->mapToGlobal(QPoint(0, Command->height()));
    // The grid's columns are as wide as its picture over seven.
    const int Pitch = FGrid->width() / Columns;
    return FGrid->mapToGlobal(QPoint((FColumn - 1) * Pitch + Pitch / 2, Pitch / 2));
}

void TKeyboardPlay::Choose(std::int32_t Column)
{
    FColumn = Column;
    FRow = TBoardReading(FEngine).LandingRow(Column);
    if (FColumns)
        FColumns->SetCurrent(Column - 1);
    RefreshMarks();
}

void TKeyboardPlay::ChooseRow(std::int32_t Row)
{
    FRow = Row;
    RefreshMarks();
}

bool TKeyboardPlay::eventFilter(QObject *Watched, QEvent *Event)
{
    const auto IsCommand = [this, Watched] {
        return std::find(FCommands.begin(), FCommands.end(), Watched) != FCommands.end();
    };
    if (Watched != FGrid && Watched != FWindow && !IsCommand())
        return false;
    switch (Event->type()) {
    case QEvent::KeyPress: {
        const auto &Key = static_cast<const QKeyEvent &>(*Event);
        if (const TKeyAction Command = ShortcutKey(Key.key(), Key.modifiers()); Command != TKeyAction::None) {
            if (FRepeats->Repeats(Key))
                return true;
            if (CommandOf(Command))
                RunCommand(CommandOf(Command));
            else if (FMenuKeys)
                Guarded([&] { FMenuKeys(Command); });
            return true;
        }
        if (Watched == FWindow) // the window's own keys are the toolkit's
            return false;
        if (Key.key() == Qt::Key_Tab || Key.key() == Qt::Key_Backtab) {
            Lead(true); // the toolkit moves the focus
            return false;
        }
        if (Watched == FGrid)
            return GridKeyPressed(Key);
        if (CommandKey(Key.key(), Key.modifiers()).Action == TKeyAction::Press) {
            if (!FRepeats->Repeats(Key))
                RunCommand(static_cast<TLabel *>(Watched));
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        if (Watched == FWindow)
            return false;
        if (Watched == FGrid && FColumns)
            // Told once the toolkit has told of the grid itself.
            QTimer::singleShot(0, this, [this] {
                if (FGrid->hasFocus())
                    FColumns->SetCurrent(FColumn - 1);
            });
        RefreshMarks();
        return false;
    case QEvent::FocusOut:
        if (Watched != FWindow)
            RefreshMarks();
        return false;
    default:
        return false;
    }
}

bool TKeyboardPlay::GridKeyPressed(const QKeyEvent &Event)
{
    const TKey Key =
        GridKey(Event.key(), Event.modifiers(), Event.nativeScanCode(), QGuiApplication::platformName());
    if (Key.Action == TKeyAction::None)
        return false;
    Lead(true);
    const TBoardReading Reading(FEngine);
    const auto ToColumn = [&](std::int32_t Column) {
        if (Column == FColumn) // at an edge: said again
            Say(FColumns ? FColumns->Name(Column - 1) : Reading.Cell({Column, FRow}));
        else
            Choose(Column);
    };
    const auto ToRow = [&](std::int32_t Row) {
        ChooseRow(Row);
        Say(Reading.Cell({FColumn, FRow}));
    };
    switch (Key.Action) {
    case TKeyAction::PreviousColumn:
        ToColumn(std::max(1, FColumn - 1));
        break;
    case TKeyAction::NextColumn:
        ToColumn(std::min(Columns, FColumn + 1));
        break;
    case TKeyAction::FirstColumn:
        ToColumn(1);
        break;
    case TKeyAction::LastColumn:
        ToColumn(Columns);
        break;
    case TKeyAction::ChooseColumn:
        ToColumn(Key.Column);
        break;
    case TKeyAction::CellAbove:
        ToRow(std::min(Rows, FRow + 1));
        break;
    case TKeyAction::CellBelow:
        ToRow(std::max(1, FRow - 1));
        break;
    case TKeyAction::TopCell:
        ToRow(Rows);
        break;
    case TKeyAction::BottomCell:
        ToRow(1);
        break;
    case TKeyAction::Drop:
        // A key held down is one press, not a piece at every repeat.
        if (!FRepeats->Repeats(Event))
            Guarded([this] { FDrop(FColumn); });
        break;
    case TKeyAction::ReadRow:
        Say(Reading.Row(FRow));
        break;
    case TKeyAction::ReadColumn:
        Say(FColumns ? FColumns->Name(FColumn - 1) : Reading.Cell({FColumn, FRow}));
        break;
    case TKeyAction::ReadRising:
    case TKeyAction::ReadFalling:
        Say(Reading.Diagonal({FColumn, FRow}, Key.Action == TKeyAction::ReadRising));
        break;
    default:
        break;
    }
    return true;
}

void TKeyboardPlay::RunCommand(TLabel *Command)
{
    // As a click: a greyed command does nothing.
    if (!Command || !Command->isEnabled())
        return;
    Lead(true);
    // "Nouveau" greys itself as the game starts: the focus goes to the
    // grid first, where the game is, rather than on to the next command.
    if (Command == FCommands[0] && Command->hasFocus())
        FGrid->setFocus(Qt::OtherFocusReason);
    Guarded([Command] { emit Command->clicked(Command); });
}

void TKeyboardPlay::Lead(bool Leads)
{
    if (Leads == FLeads)
        return;
    FLeads = Leads;
    RefreshMarks();
}

void TKeyboardPlay::RefreshMarks()
{
    FMark->Mark(FColumn, FRow);
    FMark->setVisible(FLeads && FGrid->hasFocus());
    TLabel *Marked = nullptr;
    for (TLabel *Command : FCommands)
        if (FLeads && Command->hasFocus())
            Marked = Command;
    if (Marked == FMarked)
        return;
    const auto Pointed = [this](TLabel *Command) {
        return FPointed[static_cast<std::size_t>(std::find(FCommands.begin(), FCommands.end(), Command) -
                                                 FCommands.begin())];
    };
    if (FMarked)
        MarkCommand(FMarked, false, Pointed(FMarked));
    if (Marked)
        MarkCommand(Marked, true, Pointed(Marked));
    FMarked = Marked;
}

void TKeyboardPlay::Say(const QString &Text)
{
    Announce(FWindow, Text);
}
