// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/umain_01.h"

#include "assets/pictures.h"
#include "platform/text/bidi.h"
#include "platform/text/fonts.h"
#include "platform/toplevel/messageboxes.h"
#include "platform/toplevel/placement.h"
#include "platform/widgets/systemcolors.h"
#include "platform/workarounds/blockedclose.h"
#include "platform/workarounds/exposure.h"
#include "platform/workarounds/outsidedestruction.h"
#include "ui/accessibletexts.h"
#include "ui/gamemenu.h"
#include "ui/keyboardplay.h"
#include "ui/uparam.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <future>
#include <system_error>
#include <utility>

namespace {

using namespace MainDesign;

// The device pixel ratio the pictures are drawn at: the screen's, never
// below 1.
double RatioOf(qreal ScreenRatio)
{
    return std::max<qreal>(1.0, ScreenRatio);
}

double StartRatio()
{
    const QScreen *Screen = QGuiApplication::primaryScreen();
    return RatioOf(Screen ? Screen->devicePixelRatio() : 1.0);
}

// A player's frames at a ratio, drawn when a piece first needs them: the
// board is empty at start-up.
TImageList FramesOf(int Player, double Ratio)
{
    const int Size = DevicePixels(Pieces::FrameSize, Ratio);
    return TImageList::Deferred(
        [Player, Ratio] {
            return Player == 1 ? Pictures::Player1Frames(Ratio) : Pictures::Player2Frames(Ratio);
        },
        Size, Size);
}

QString FromEngine(const std::string &Text)
{
    return QString::fromStdString(Text);
}

// The substitute faces set small text a few pixels wider than the design's
// face did; a command's letters close up by a fraction of a pixel so that
// its caption keeps its designed width and stays inside its ellipse.
void FitToDesignedWidth(TLabel *Label, int DesignedWidth)
{
    const QString Text = TLabel::Displayed(Label->Caption());
    const qreal Natural = QFontMetricsF(Label->font()).horizontalAdvance(Text);
    if (Text.size() < 2 || Natural <= DesignedWidth)
        return;
    QFont Font = Label->font();
    // Spacing is set in steps the font engine rounds: close up a little
    // further until the caption is no wider than its box.
    qreal Spacing = (DesignedWidth - Natural) / Text.size();
    for (int Step = 0; Step < 20; ++Step, Spacing -= 0.02) {
        Font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(-0.5, Spacing));
        if (Spacing <= -0.5 || QFontMetricsF(Font).horizontalAdvance(Text) <= DesignedWidth)
            break;
    }
    Label->setFont(Font);
}

} // namespace

TfrmMain::TfrmMain()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Player1Images(FramesOf(1, StartRatio())), Player2Images(FramesOf(2, StartRatio())),
      Closing(*this, [this] {
          bool CanClose = true;
          FormCloseQuery(CanClose);
          return CanClose;
      })
{
    CreateLayout();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // The computer's thinking ends first, its thread with it.
    Computer.reset();
    FormDestroy();
    // The keyboard play ends before the controls it watches: each control
    // gives up the keyboard as it goes, while the window system may not
    // have taken it from the window yet (on Wayland it takes it later),
    // and a command the keyboard marks would be marked again half gone.
    delete std::exchange(Keyboard, nullptr);
}

void TfrmMain::CreateLayout()
{
    // Away from ratio 1 the background and the grid are drawn: on another
    // thread, while this one reads the system's fonts; on this one when
    // the system refuses a thread.
    const double Ratio = StartRatio();
    const auto Draw = [Ratio] { return std::pair(Pictures::Background(Ratio), Pictures::Grid(Ratio)); };
    std::future<std::pair<QImage, QImage>> Drawn;
    try {
        Drawn = std::async(Pictures::CarriedWhole(Ratio) ? std::launch::deferred : std::launch::async, Draw);
    } catch (const std::system_error &) {
        Drawn = std::async(std::launch::deferred, Draw);
    }
    setWindowTitle(tr("Colvane 4 - Par « Vaskrin  »"));
    setWindowIcon(Pictures::WindowIcon());
    setFixedSize(ClientWidth, ClientHeight);
    move(Position);
    KeepOnScreen(this);
    WhenDestroyedFromOutside(this, [this] { Closing.WindowGone(); });
    PassOnBlockedCloseRequests(this);
    RepaintWhenExposed(this);
    QPalette Face = palette();
    Face.setColor(QPalette::Window, SystemColors::BtnFace);
    setPalette(Face);
    setAutoFillBackground(true);
    setFont(DesignFont("MS Sans Serif", 11));

    // Creation order is drawing order: later controls lie over earlier ones.
    SkinImage = new TImage(this);
    const auto [Background, GridPicture] = Drawn.get();
    SkinImage->SetPicture(Background);
    SkinImage->move(0, 0);
    SkinImage->setMouseTracking(false);

    const std::pair<TLabel * TfrmMain::*, const LabelDesign &> Labels[] = {
        {&TfrmMain::lbPlayer1, MainDesign::lbPlayer1},
        {&TfrmMain::lbPlayer2, MainDesign::lbPlayer2},
        {&TfrmMain::lbScore1, MainDesign::lbScore1},
        {&TfrmMain::lbScore2, MainDesign::lbScore2},
        {&TfrmMain::lbRoundCount, MainDesign::lbRoundCount},
        {&TfrmMain::lbNuls, MainDesign::lbNuls},
        {&TfrmMain::cmdNew, MainDesign::cmdNew},
        {&TfrmMain::cmdReset, MainDesign::cmdReset},
        {&TfrmMain::cmdOptions, MainDesign::cmdOptions},
        {&TfrmMain::cmdExit, MainDesign::cmdExit},
    };
    for (const auto &[Field, D] : Labels) {
        auto *Label = new TLabel(this);
        Label->setGeometry(D.Left, D.Top, D.Width, D.Height);
        Label->SetCaption(D.Command ? tr(D.Caption) : QString::fromUtf8(D.Caption));
        Label->setFont(DesignFont(D.Family, D.PixelHeight, D.Bold));
        Label->SetFontColor(D.Color);
        Label->SetCentred(D.Centred);
        if (D.Opaque)
            Label->SetOpaque(NameBarColor);
        if (D.Command) { // captions kept inside their designed boxes
            Label->setCursor(Qt::PointingHandCursor);
            FitToDesignedWidth(Label, D.Width);
            Label->SetAccessibleRole(QAccessible::Button);
        }
        this->*Field = Label;
    }
    connect(lbPlayer1, &TLabel::doubleClicked, this, &TfrmMain::lbPlayer1DblClick);
    for (TLabel *Command : {cmdNew, cmdReset, cmdOptions, cmdExit}) {
        connect(Command, &TLabel::mouseEntered, this, [this, Command] { EnterColor(Command); });
        connect(Command, &TLabel::mouseLeft, this, [this, Command] { LeavColor(Command); });
    }
    connect(cmdNew, &TLabel::clicked, this, &TfrmMain::cmdNewClick);
    connect(cmdReset, &TLabel::clicked, this, &TfrmMain::cmdResetClick);
    connect(cmdOptions, &TLabel::clicked, this, &TfrmMain::cmdOptionsClick);
    connect(cmdExit, &TLabel::clicked, this, &TfrmMain::cmdExitClick);

    GrilleImage = new TImage(this);
    GrilleImage->SetPicture(GridPicture);
    GrilleImage->move(GridPosition);
    GrilleImage->setCursor(Qt::PointingHandCursor);
    connect(GrilleImage, &TImage::clicked, this, &TfrmMain::GrilleImageClick);
    connect(GrilleImage, &TImage::mouseMoved, this, &TfrmMain::GrilleImageMouseMove);

    lbCurrentPosition = new TLabel(this);
    lbCurrentPosition->setGeometry(MainDesign::lbCurrentPosition.Left, MainDesign::lbCurrentPosition.Top,
                                   MainDesign::lbCurrentPosition.Width, MainDesign::lbCurrentPosition.Height);
    lbCurrentPosition->setFont(font());

    Shape1 = new TShape(this, CircleBrush, CirclePen);
    Shape1->setGeometry(CircleLeft, Player2CircleTop, CircleWidth, CircleHeight);

    Texts = std::make_unique<TAccessibleTexts>(
        TAccessibleTexts::TControls{this, SkinImage, lbPlayer1, lbPlayer2, lbScore1, lbScore2, lbRoundCount,
                                    lbNuls, cmdNew, cmdReset, cmdOptions, cmdExit, GrilleImage,
                                    lbCurrentPosition, Shape1},
        GameEngine1);
    // A drop plays the chosen column as a click plays the pointed one,
    // and waits for its player's turn likewise.
    Keyboard = new TKeyboardPlay(this, GrilleImage, Texts->Columns(), {cmdNew, cmdReset, cmdOptions, cmdExit},
                                 GameEngine1, [this](std::int32_t Column) {
                                     if (!Computer->ToMove())
                                         GameEngine1.Play(Column);
                                 });
    Keyboard->SetMenuKeys([this](TKeyAction Action) {
        switch (Action) {
        case TKeyAction::Hint:
            HintClick();
            break;
        case TKeyAction::TakeBack:
            TakeBackClick();
            break;
        case TKeyAction::Menu:
            ShowMenu(Keyboard->MenuPlace());
            break;
        default:
            break;
        }
    });
    Menu = new TGameMenu(this);
    connect(Menu, &TGameMenu::computerChosen, this, &TfrmMain::PlayAgainstComputer);
    connect(Menu, &TGameMenu::twoPlayersChosen, this, [this] { PlayAgainstComputer(0, Computer->Level()); });
    connect(Menu, &TGameMenu::hintChosen, this, &TfrmMain::HintClick);
    connect(Menu, &TGameMenu::takeBackChosen, this, &TfrmMain::TakeBackClick);

    GameEngine1.SetPlayer1Name(DefaultPlayer1Name);
    GameEngine1.SetPlayer2Name(DefaultPlayer2Name);
    GameEngine1.OnInitialisation = [this](TGameEngine &Sender) { GameEngine1Initialisation(Sender); };
    GameEngine1.OnNewGame = [this](TGameEngine &Sender) { GameEngine1NewGame(Sender); };
    GameEngine1.OnPlayerChage = [this](TGameEngine &Sender) { GameEngine1PlayerChage(Sender); };
    GameEngine1.OnOverFlow = [this](TGameEngine &Sender) { GameEngine1OverFlow(Sender); };
    GameEngine1.OnPlay = [this](TGameEngine &Sender) { GameEngine1Play(Sender); };
    GameEngine1.OnGameNull = [this](TGameEngine &Sender) { GameEngine1GameNull(Sender); };
    GameEngine1.OnGameWiner = [this](TGameEngine &Sender) { GameEngine1GameWiner(Sender); };
    GameEngine1.OnTakeBack = [this](TGameEngine &Sender) { GameEngine1TakeBack(Sender); };
}

void TfrmMain::SetParamDialog(TfrmParam *Dialog)
{
    if (frmParam)
        disconnect(frmParam, nullptr, this, nullptr);
    frmParam = Dialog;
    if (frmParam)
        connect(frmParam, &TfrmParam::namesChanged, this, &TfrmMain::PlayersRenamed);
}

void TfrmMain::SetParamDialog(std::function<TfrmParam *()> Make)
{
    MakeParamDialog = std::move(Make);
}

void TfrmMain::RefreshDisplay()
{
    lbPlayer1->SetCaption(FromEngine(GameEngine1.Player1Name()));
    lbPlayer2->SetCaption(FromEngine(GameEngine1.Player2Name()));
    lbRoundCount->SetCaption(QString::number(GameEngine1.GetRoundCount()));
    lbNuls->SetCaption(QString::number(GameEngine1.GetNullCount()));
    lbScore1->SetCaption(QString::number(GameEngine1.GetScore(1)));
    lbScore2->SetCaption(QString::number(GameEngine1.GetScore(2)));
    Shape1->move(CircleLeft, GameEngine1.GetCurrentPlayerId() == 1 ? Player1CircleTop : Player2CircleTop);
    // "Nouveau" starts the next game once this one has ended.
    cmdNew->setEnabled(GameEngine1.GetGameOver());
    Texts->Refresh();
}

void TfrmMain::EnterColor(TLabel *Sender)
{
    Sender->SetFontColor(PointedCommandColor);
}

void TfrmMain::LeavColor(TLabel *Sender)
{
    Sender->SetFontColor(CommandColor);
}

void TfrmMain::cmdExitClick(QWidget *)
{
    close(); // as the title bar's close button asks
}

void TfrmMain::FormCloseQuery(bool &CanClose)
{
    CanClose = TConfirmationBox::Ask(this, tr("Confirmation"), tr("Voulez-vous quitter le jeux ?"),
                                     Pictures::QuestionMark);
}

bool TfrmMain::event(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        UseRatio(RatioOf(devicePixelRatioF()));
        break;
    default:
        break;
    }
    return QWidget::event(Event);
}

void TfrmMain::UseRatio(double Ratio)
{
    if (!Board || Ratio == Board->Ratio())
        return;
    // Everything drawn again at the screen's ratio, the game as it stands.
    Player1Images = FramesOf(1, Ratio);
    Player2Images = FramesOf(2, Ratio);
    SkinImage->SetPicture(Pictures::Background(Ratio));
    Board->ChangeRatio(Pictures::Grid(Ratio), Ratio);
}

void TfrmMain::closeEvent(QCloseEvent *Event)
{
    Event->setAccepted(Closing.CloseRequested());
    // Closing: the computer thinks no more, and plays nothing.
    if (Event->isAccepted())
        Computer->Shutdown();
}

bool TfrmMain::SessionEndQuery()
{
    return Closing.SessionEndQuery();
}

void TfrmMain::CommitDataRequest(TSessionEnd &Session)
{
    Closing.CommitDataRequest(Session);
}

void TfrmMain::FormCreate()
{
    Board = std::make_unique<TBoardAnimation>(GrilleImage->Picture(), Player1Images, Player2Images,
                                              GameEngine1, GrilleImage->Picture().devicePixelRatio());
    connect(Board.get(), &TBoardAnimation::pictureChanged, GrilleImage, &TImage::SetPicture);
    // The computer drops its piece as a click does.
    Computer = std::make_unique<TComputerPlayer>(GameEngine1, *Board,
                                                 [this](std::int32_t Column) { GameEngine1.Play(Column); });
    connect(Computer.get(), &TComputerPlayer::gaveUp, this, &TfrmMain::RefreshDisplay);
    CurrentCell = {40, 40};
    GameEngine1.Initialise();
}

void TfrmMain::lbPlayer1DblClick(QWidget *)
{
    Board->TogglePlacement();
}

void TfrmMain::GrilleImageMouseMove(QWidget *, int X, int Y)
{
    // X and Y are pixels of the grid picture as shown, through its lines as
    // drawn: at ratio 1, the design's.
    CurrentCell = Board->Geometry().PixelToCell(X, Y);
    lbCurrentPosition->SetCaption(tr("X = %1 , Y = %2").arg(CurrentCell.X).arg(CurrentCell.Y));
    Texts->RefreshPointedCell();
}

void TfrmMain::GrilleImageClick(QWidget *)
{
    // The computer's turn is its own: a click then plays nothing, now or
    // later.
    if (Computer->ToMove())
        return;
    GameEngine1.Play(CurrentCell.X);
}

void TfrmMain::GameEngine1GameWiner(TGameEngine &Sender)
{
    Board->CopyWinLine();
    // The name is isolated: whatever it holds, it cannot reorder the text
    // around it.
    TInformationBox::Show(this,
                          tr("Bravo : %1 ! ").arg(Bidi::Isolated(FromEngine(Sender.GetCurrentPlayerName()))));
    RefreshDisplay();
    Board->StartWinningLine();
}

void TfrmMain::GameEngine1GameNull(TGameEngine &)
{
    TInformationBox::Show(this, tr("Match nul ! "));
    RefreshDisplay();
}

void TfrmMain::GameEngine1Play(TGameEngine &)
{
    Computer->Forget();
    Board->Play();
    RefreshDisplay();
    Keyboard->BoardChanged();
}

void TfrmMain::GameEngine1Initialisation(TGameEngine &Sender)
{
    Sender.NewGame();
}

void TfrmMain::GameEngine1OverFlow(TGameEngine &)
{
    TInformationBox::Show(this, tr("C'est saturé !!!"));
}

void TfrmMain::GameEngine1NewGame(TGameEngine &)
{
    Computer->Forget();
    Board->NewGame();
    RefreshDisplay();
    Keyboard->BoardChanged();
    Texts->AnnounceNewGame();
    Computer->Consider();
}

void TfrmMain::cmdResetClick(QWidget *)
{
    GameEngine1.Initialise();
}

void TfrmMain::cmdNewClick(QWidget *)
{
    GameEngine1.NewGame();
}

void TfrmMain::GameEngine1PlayerChage(TGameEngine &Sender)
{
    RefreshDisplay();
    // Where the piece landed and who is next, while the game goes on; the
    // box has told the end of a game.
    if (Sender.GetGameOver())
        return;
    Texts->AnnounceMove();
    Computer->Consider();
}

void TfrmMain::FormDestroy()
{
    Board.reset();
}

void TfrmMain::cmdOptionsClick(QWidget *)
{
    if (!frmParam && MakeParamDialog)
        SetParamDialog(std::exchange(MakeParamDialog, nullptr)());
    if (!frmParam)
        return;
    frmParam->SetNames(FromEngine(GameEngine1.Player1Name()), FromEngine(GameEngine1.Player2Name()));
    // The computer's name is its own; it thinks again once the dialog has
    // closed.
    frmParam->SetComputerPlayer(Computer->Side());
    Computer->Forget();
    frmParam->ShowModal();
    Computer->Consider();
}

void TfrmMain::PlayersRenamed(const QString &Player1Name, const QString &Player2Name)
{
    GameEngine1.SetPlayer1Name(Player1Name.toStdString());
    GameEngine1.SetPlayer2Name(Player2Name.toStdString());
    RefreshDisplay();
}

void TfrmMain::PlayAgainstComputer(std::int32_t Side, TComputerPlayer::TLevel Level)
{
    Computer->SetSide(Side, Level);
    RefreshDisplay();
}

void TfrmMain::GameEngine1TakeBack(TGameEngine &)
{
    Computer->Forget();
    Board->TakeBack();
    RefreshDisplay();
}

void TfrmMain::contextMenuEvent(QContextMenuEvent *Event)
{
    // From the keyboard, where the keyboard is; from the mouse, under it.
    ShowMenu(Event->reason() == QContextMenuEvent::Keyboard ? Keyboard->MenuPlace() : Event->globalPos());
}

void TfrmMain::ShowMenu(const QPoint &Global)
{
    if (Menu->IsOpen() || QApplication::activeModalWidget())
        return;
    Menu->Popup(Global, {Computer->Side(), Computer->Level(), Computer->CanHint(), Computer->CanTakeBack()});
}

void TfrmMain::HintClick()
{
    Computer->Hint([this](std::int32_t Column) {
        Keyboard->ShowHint(Column);
        Texts->AnnounceHint(Column);
    });
}

void TfrmMain::TakeBackClick()
{
    // The last column taken back is where the player's own piece was.
    const std::vector<std::int32_t> Before = GameEngine1.GetMoves();
    const int Count = Computer->TakeBack();
    if (Count == 0)
        return;
    Keyboard->MoveTakenBack(Before[Before.size() - static_cast<std::size_t>(Count)]);
    Texts->AnnounceTakeBack(Count);
}
