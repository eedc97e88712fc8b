#include "umain_01.h"

#include "application.h"
#include "bidi.h"
#include "fonts.h"
#include "messageboxes.h"
#include "pictures.h"
#include "systemcolors.h"
#include "uparam.h"

#include <QCloseEvent>

#include <algorithm>
#include <utility>

namespace {

const QString Caption = QStringLiteral("Colvane 4 - Par « Vaskrin  »");
const QColor NameBarColor(0, 64, 128);
const QColor clMaroon(128, 0, 0);
const QColor clGray(128, 128, 128);
constexpr int Player1CircleTop = 45;
constexpr int Player2CircleTop = 77;
constexpr int CircleLeft = 264;

// One label of the stored layout.
struct LabelDesign {
    TLabel *TfrmMain::*Field;
    int Left, Top, Width, Height;
    const char *Caption;
    const char *Family;
    int PixelHeight;
    bool Bold;
    QColor Color;
    bool Opaque; // on NameBarColor
    bool Centred;
    bool HandCursor;
};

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
    Font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(-0.5, (DesignedWidth - Natural) / Text.size()));
    Label->setFont(Font);
}

} // namespace

TfrmMain::TfrmMain()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      SkinImage(nullptr), Timer1(60), Player1Images(TImageList::FromStrip(Pictures::Player1Frames(), 40, 40)),
      lbPlayer1(nullptr), lbPlayer2(nullptr), lbScore1(nullptr), lbScore2(nullptr), lbRoundCount(nullptr),
      lbNuls(nullptr), Player2Images(TImageList::FromStrip(Pictures::Player2Frames(), 40, 40)),
      cmdNew(nullptr), cmdReset(nullptr), cmdOptions(nullptr), cmdExit(nullptr), GrilleImage(nullptr),
      lbCurrentPosition(nullptr), WinAnimateTimer(150), Shape1(nullptr)
{
    CreateLayout();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    FormDestroy();
}

void TfrmMain::CreateLayout()
{
    setWindowTitle(Caption);
    setWindowIcon(QIcon(QPixmap::fromImage(Pictures::Icon())));
    setFixedSize(ClientWidth, ClientHeight);
    move(408, 176);
    QPalette Face = palette();
    Face.setColor(QPalette::Window, SystemColors::BtnFace);
    setPalette(Face);
    setAutoFillBackground(true);
    setFont(DesignFont("MS Sans Serif", 11));

    // Creation order is drawing order: later controls lie over earlier ones.
    SkinImage = new TImage(this);
    SkinImage->SetPicture(Pictures::Background());
    SkinImage->move(0, 0);
    SkinImage->setMouseTracking(false);

    const QColor White(255, 255, 255);
    const LabelDesign Labels[] = {
        {&TfrmMain::lbPlayer1, 33, 45, 107, 17, "Tamsel", "Verdana", 12, false, White, true, false, false},
        {&TfrmMain::lbPlayer2, 33, 78, 107, 17, "Brudo", "Verdana", 11, false, White, true, false, false},
        {&TfrmMain::lbScore1, 154, 48, 22, 13, "000", "MS Sans Serif", 11, true, SystemColors::WindowText,
         false, true, false},
        {&TfrmMain::lbScore2, 154, 81, 22, 13, "000", "MS Sans Serif", 11, true, SystemColors::WindowText,
         false, true, false},
        {&TfrmMain::lbRoundCount, 189, 64, 22, 13, "000", "MS Sans Serif", 11, true, clMaroon, false, true,
         false},
        {&TfrmMain::lbNuls, 224, 64, 22, 13, "000", "MS Sans Serif", 11, true, clGray, false, true, false},
        {&TfrmMain::cmdNew, 32, 397, 43, 14, "Nouveau", "Arial", 11, false, SystemColors::WindowText, false,
         false, true},
        {&TfrmMain::cmdReset, 107, 397, 54, 14, "Reinitialiser", "Arial", 11, false, SystemColors::WindowText,
         false, false, true},
        {&TfrmMain::cmdOptions, 193, 397, 37, 14, "Options", "Arial", 11, false, SystemColors::WindowText,
         false, false, true},
        {&TfrmMain::cmdExit, 265, 397, 32, 14, "Quitter", "Arial", 11, false, SystemColors::WindowText, false,
         false, true},
    };
    for (const LabelDesign &D : Labels) {
        auto *Label = new TLabel(this);
        Label->setGeometry(D.Left, D.Top, D.Width, D.Height);
        Label->SetCaption(QString::fromUtf8(D.Caption));
        Label->setFont(DesignFont(D.Family, D.PixelHeight, D.Bold));
        Label->SetFontColor(D.Color);
        Label->SetCentred(D.Centred);
        if (D.Opaque)
            Label->SetOpaque(NameBarColor);
        if (D.HandCursor) { // the commands, which size themselves to their captions
            Label->setCursor(Qt::PointingHandCursor);
            FitToDesignedWidth(Label, D.Width);
            Label->SetAutoSize(true);
        }
        this->*D.Field = Label;
    }
    lbPlayer1->OnDblClick = [this](QWidget *Sender) { lbPlayer1DblClick(Sender); };
    for (TLabel *Command : {cmdNew, cmdReset, cmdOptions, cmdExit}) {
        Command->OnMouseEnter = [this](QWidget *Sender) { EnterColor(Sender); };
        Command->OnMouseLeave = [this](QWidget *Sender) { LeavColor(Sender); };
    }
    cmdNew->OnClick = [this](QWidget *Sender) { cmdNewClick(Sender); };
    cmdReset->OnClick = [this](QWidget *Sender) { cmdResetClick(Sender); };
    cmdOptions->OnClick = [this](QWidget *Sender) { cmdOptionsClick(Sender); };
    cmdExit->OnClick = [this](QWidget *Sender) { cmdExitClick(Sender); };

    GrilleImage = new TImage(this);
    GrilleImage->SetPicture(Pictures::Grid());
    GrilleImage->move(21, 121);
    GrilleImage->setCursor(Qt::PointingHandCursor);
    GrilleImage->OnClick = [this](QWidget *Sender) { GrilleImageClick(Sender); };
    GrilleImage->OnMouseMove = [this](QWidget *Sender, int X, int Y) { GrilleImageMouseMove(Sender, X, Y); };

    lbCurrentPosition = new TLabel(this);
    lbCurrentPosition->setGeometry(184, 88, 73, 13);
    lbCurrentPosition->setFont(font());

    Shape1 = new TShape(this, QColor(0, 255, 0), QColor(0, 0, 0));
    Shape1->setGeometry(CircleLeft, Player2CircleTop, 33, 21);

    Timer1.OnTimer = [this] { Timer1Timer(); };
    WinAnimateTimer.OnTimer = [this] { WinAnimateTimerTimer(); };

    GameEngine1.SetPlayer1Name("Tamsel");
    GameEngine1.SetPlayer2Name("Brudo");
    GameEngine1.OnInitialisation = [this](TGameEngine &Sender) { GameEngine1Initialisation(Sender); };
    GameEngine1.OnNewGame = [this](TGameEngine &Sender) { GameEngine1NewGame(Sender); };
    GameEngine1.OnPlayerChage = [this](TGameEngine &Sender) { GameEngine1PlayerChage(Sender); };
    GameEngine1.OnOverFlow = [this](TGameEngine &Sender) { GameEngine1OverFlow(Sender); };
    GameEngine1.OnPlay = [this](TGameEngine &Sender) { GameEngine1Play(Sender); };
    GameEngine1.OnGameNull = [this](TGameEngine &Sender) { GameEngine1GameNull(Sender); };
    GameEngine1.OnGameWiner = [this](TGameEngine &Sender) { GameEngine1GameWiner(Sender); };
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
}

void TfrmMain::EnterColor(QWidget *Sender)
{
    if (auto *Label = dynamic_cast<TLabel *>(Sender))
        Label->SetFontColor(QColor(255, 0, 0));
}

void TfrmMain::LeavColor(QWidget *Sender)
{
    if (auto *Label = dynamic_cast<TLabel *>(Sender))
        Label->SetFontColor(QColor(0, 0, 0));
}

void TfrmMain::cmdExitClick(QWidget *)
{
    close();
}

void TfrmMain::FormCloseQuery(bool &CanClose)
{
    CanClose = TConfirmationBox::Ask(this, "Confirmation", "Voulez-vous quitter le jeux ?");
}

bool TfrmMain::Ask()
{
    if (FAsking) // a confirmation is already open; it answers for both
        return false;
    bool CanClose = true;
    FAsking = true;
    FormCloseQuery(CanClose);
    FAsking = false;
    return CanClose;
}

bool TfrmMain::MayClose()
{
    const bool SessionEndAgreed = std::exchange(FSessionEndConfirmed, false);
    if (SessionEndAgreed && TApplication::CarryingOutQuit())
        return true;
    if (!isVisible()) // already closed: nothing left to ask about
        return true;
    return Ask();
}

void TfrmMain::closeEvent(QCloseEvent *Event)
{
    if (MayClose())
        Event->accept();
    else
        Event->ignore();
}

bool TfrmMain::SessionEndQuery()
{
    FSessionEndConfirmed = Ask();
    return FSessionEndConfirmed;
}

void TfrmMain::CommitDataRequest(TSessionEnd &Session)
{
    if (!Session.AllowsInteraction())
        return;
    const bool MayEnd = SessionEndQuery();
    Session.Release();
    if (!MayEnd)
        Session.Cancel();
}

void TfrmMain::FormCreate()
{
    Board = std::make_unique<TBoardAnimation>(GrilleImage->Picture(), Player1Images, Player2Images, Geometry,
                                              Timer1, WinAnimateTimer);
    Board->OnPictureChanged = [this](const QImage &Picture) { GrilleImage->SetPicture(Picture); };
    Geometry.GridHeight = GrilleImage->height();
    CurrentCell = {40, 40};
    GameEngine1.Initialise();
}

void TfrmMain::Timer1Timer()
{
    Board->Timer1Timer();
}

void TfrmMain::lbPlayer1DblClick(QWidget *)
{
    Board->TogglePlacement();
}

void TfrmMain::GrilleImageMouseMove(QWidget *, int X, int Y)
{
    CurrentCell = TGridGeometry::PixelToCell(X, Y);
    lbCurrentPosition->SetCaption(QString("X = %1 , Y = %2").arg(CurrentCell.X).arg(CurrentCell.Y));
}

void TfrmMain::GrilleImageClick(QWidget *)
{
    GameEngine1.Play(CurrentCell.X);
}

void TfrmMain::GameEngine1GameWiner(TGameEngine &Sender)
{
    Board->CopyWinLine(Sender);
    // The name is isolated: whatever it holds, it cannot reorder the text
    // around it.
    TInformationBox::Show(this,
                          "Bravo : " + Bidi::Isolated(FromEngine(Sender.GetCurrentPlayerName())) + " ! ");
    RefreshDisplay();
    Board->StartWinningLine();
    cmdNew->setEnabled(true);
}

void TfrmMain::GameEngine1GameNull(TGameEngine &)
{
    TInformationBox::Show(this, "Match nul ! ");
    RefreshDisplay();
    cmdNew->setEnabled(true);
}

void TfrmMain::GameEngine1Play(TGameEngine &Sender)
{
    Board->Play(Sender);
    RefreshDisplay();
}

void TfrmMain::GameEngine1Initialisation(TGameEngine &Sender)
{
    Sender.NewGame();
}

void TfrmMain::GameEngine1OverFlow(TGameEngine &)
{
    TInformationBox::Show(this, QString("C'est saturé !!!"));
}

void TfrmMain::GameEngine1NewGame(TGameEngine &)
{
    Board->NewGame();
    RefreshDisplay();
    cmdNew->setEnabled(false);
}

void TfrmMain::cmdResetClick(QWidget *)
{
    GameEngine1.Initialise();
}

void TfrmMain::cmdNewClick(QWidget *)
{
    GameEngine1.NewGame();
}

void TfrmMain::GameEngine1PlayerChage(TGameEngine &)
{
    RefreshDisplay();
}

void TfrmMain::FormDestroy()
{
    Timer1.SetEnabled(false);
    WinAnimateTimer.SetEnabled(false);
    Board.reset();
}

void TfrmMain::WinAnimateTimerTimer()
{
    Board->WinAnimateTimerTimer();
}

void TfrmMain::cmdOptionsClick(QWidget *)
{
    if (frmParam)
        frmParam->ShowModal();
}
