// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's main window: the board the players click on, their names and
// scores, the games and draws counted, whose turn it is, and the four
// commands along the bottom. It owns the engine and reacts to each of its
// events; the board's picture is kept by the board animation it owns.
// A player alone plays against the computer, which the game's menu (a
// right-click, the Menu key, Shift+F10) or the command line sets at one
// side; the same menu gives a hint and takes a move back.

#include "engine/gameengine.h"
#include "platform/widgets/image.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "presentation/boardanimation.h"
#include "presentation/gridgeometry.h"
#include "ui/closeprotocol.h"
#include "ui/computerplayer.h"
#include "ui/windowdesign.h"

#include <QWidget>

#include <functional>
#include <memory>

class TAccessibleTexts;
class TGameMenu;
class TKeyboardPlay;
class TfrmParam;
namespace testing_window {
class MainProbe;
}

class TfrmMain : public QWidget {
    Q_OBJECT

public:
    static constexpr int ClientWidth = MainDesign::ClientWidth;
    static constexpr int ClientHeight = MainDesign::ClientHeight;

    TfrmMain();
    ~TfrmMain() override;

    // Copies the engine's names, counters and turn into the labels; "Nouveau"
    // is greyed while the game goes on.
    void RefreshDisplay();

    // The names dialog that "Options" opens with the stored names; the
    // names it agrees to are stored here. Set once both windows exist.
    void SetParamDialog(TfrmParam *Dialog);
    // Or the dialog Make makes the first time "Options" opens it: the start
    // does not wait for a window it may never show.
    void SetParamDialog(std::function<TfrmParam *()> Make);

    // The desktop session's end, as the close protocol takes it
    // (ui/closeprotocol.h).
    bool SessionEndQuery();
    void CommitDataRequest(TSessionEnd &Session);

    // The computer plays Side (1 or 2) at Level from now on; Side 0: two
    // people play again.
    void PlayAgainstComputer(std::int32_t Side, TComputerPlayer::TLevel Level);

protected:
    bool event(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

private:
    // The tests' one way inside (tests/window_testing.h).
    friend class testing_window::MainProbe;

    // Handlers, as the design binds them.
    void EnterColor(TLabel *Sender);
    void LeavColor(TLabel *Sender);
    void cmdExitClick(QWidget *Sender);
    void FormCloseQuery(bool &CanClose);
    void FormCreate();
    void lbPlayer1DblClick(QWidget *Sender);
    void GrilleImageMouseMove(QWidget *Sender, int X, int Y);
    void GrilleImageClick(QWidget *Sender);
    void GameEngine1GameWiner(TGameEngine &Sender);
    void GameEngine1GameNull(TGameEngine &Sender);
    void GameEngine1Play(TGameEngine &Sender);
    void GameEngine1Initialisation(TGameEngine &Sender);
    void GameEngine1OverFlow(TGameEngine &Sender);
    void GameEngine1NewGame(TGameEngine &Sender);
    void cmdResetClick(QWidget *Sender);
    void cmdNewClick(QWidget *Sender);
    void GameEngine1PlayerChage(TGameEngine &Sender);
    void FormDestroy();
    void cmdOptionsClick(QWidget *Sender);
    // The names dialog agreed to new names.
    void PlayersRenamed(const QString &Player1Name, const QString &Player2Name);
    // A move taken back, and the game's menu and what it offers.
    void GameEngine1TakeBack(TGameEngine &Sender);
    void ShowMenu(const QPoint &Global);
    void HintClick();
    void TakeBackClick();

    // Draws the pictures again at a device pixel ratio, if they are not
    // at it already; the window does so when its screen's ratio changes.
    void UseRatio(double Ratio);
    void CreateLayout();

    // The window's fields, in the design's order: its controls (owned by
    // the window as their parent), frame lists and engine; the timers are
    // the board animation's.
    TImage *SkinImage = nullptr;
    TImageList Player1Images;
    TLabel *lbPlayer1 = nullptr;
    TLabel *lbPlayer2 = nullptr;
    TLabel *lbScore1 = nullptr;
    TLabel *lbScore2 = nullptr;
    TLabel *lbRoundCount = nullptr;
    TLabel *lbNuls = nullptr;
    TImageList Player2Images;
    TLabel *cmdNew = nullptr;
    TLabel *cmdReset = nullptr;
    TLabel *cmdOptions = nullptr;
    TLabel *cmdExit = nullptr;
    TImage *GrilleImage = nullptr;
    TLabel *lbCurrentPosition = nullptr;
    TGameEngine GameEngine1;
    TShape *Shape1 = nullptr;

    TPoint CurrentCell{40, 40};
    std::unique_ptr<TAccessibleTexts> Texts; // what assistive tools read of the window
    TKeyboardPlay *Keyboard = nullptr;       // the window played from the keyboard; a child of it
    std::unique_ptr<TBoardAnimation> Board;
    TfrmParam *frmParam = nullptr;
    std::function<TfrmParam *()> MakeParamDialog;
    std::unique_ptr<TComputerPlayer> Computer; // the opponent of a player alone, and the hints
    TGameMenu *Menu = nullptr;                 // a child of the window
    // Every close asks first, with FormCloseQuery's box.
    TCloseProtocol Closing;
};
