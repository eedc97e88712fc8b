// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibletexts.h"

#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/accessibleparts.h"
#include "platform/accessibility/announcements.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "presentation/boarddesign.h"

#include <QList>
#include <QRect>
#include <QStringList>

namespace {

// Gives the game's controls names and descriptions for assistive technology, and speaks the game's
// events through the window. The constructor sets the texts that stay fixed; Refresh rebuilds
// those that follow the engine's names, scores, turn and cells, and ends with RefreshPointedCell,
// which can also run alone when only the pointed cell changes. The announcing methods update no
// names: they read the engine as it stands, so they belong after the move, take-back or new game
// they tell of.
QString FromEngine(const std::string &Text)
{
    return QString::fromStdString(Text);
}

// A number inside a text that also holds a player's name. The text is
// filled in one pass (QString::arg with every part at once): filled part
// by part, a name holding "%1" would take the parts that follow it.
QString Number(std::int32_t Value)
{
    return QString::number(Value);
}

// Each column where a click plays it: its pitch wide, the last one to the
// picture's right edge, the whole height.
QList<QRect> ColumnPlaces()
{
    // The list is in board order from the left, so column 1 is entry 0; Refresh relies on this
    // when it names the columns.
    QList<QRect> Columns;
    for (std::int32_t Column = 1; Column <= Grid::Columns; ++Column) {
        const int Left = (Column - 1) * Grid::Pitch;
        // Neighbours share no pixel: column 2 starts at one pitch, just where column 1 ends. The
        // last column takes whatever width is left, so no strip at the right edge goes without a
        // column.
        const int Right = Column < Grid::Columns ? Column * Grid::Pitch : Grid::PictureWidth;
        Columns << QRect(Left, 0, Right - Left, Grid::PictureHeight);
    }
    return Columns;
}

} // namespace

TAccessibleTexts::TAccessibleTexts(const TControls &Controls, const TGameEngine &Engine)
    : Controls(Controls), Engine(Engine),
      GridColumns(new TAccessibleParts(Controls.GrilleImage, ColumnPlaces()))
{
    SetAccessibleName(Controls.SkinImage, tr("Plateau de jeu"));
    SetAccessibleDescription(Controls.cmdNew, tr("Commence une nouvelle partie"));
    SetAccessibleDescription(Controls.cmdReset, tr("Remet à zéro les scores et les compteurs"));
    SetAccessibleDescription(Controls.cmdOptions, tr("Change les noms des joueurs"));
    SetAccessibleDescription(Controls.cmdExit, tr("Quitte le jeu"));
    // The captions are read once, here; Refresh does not read them again, so a caption changed
    // later would leave the old name.
    for (TLabel *Command : {Controls.cmdNew, Controls.cmdReset, Controls.cmdOptions, Controls.cmdExit})
        SetAccessibleName(Command, Command->Caption());
    SetAccessibleName(Controls.GrilleImage, tr("Grille"));
}

// Any cell value but 1 gives the second player's name, an empty cell's 0 included, so the caller
// must know that the cell is held.
QString TAccessibleTexts::HolderName(TPoint Cell) const
{
    return FromEngine(Engine.GetCell(Cell) == 1 ? Engine.Player1Name() : Engine.Player2Name());
}

void TAccessibleTexts::Refresh()
{
    const QString Name1 = FromEngine(Engine.Player1Name());
    const QString Name2 = FromEngine(Engine.Player2Name());
    SetAccessibleName(Controls.lbPlayer1, tr("Joueur 1 : %1").arg(Name1));
    SetAccessibleName(Controls.lbPlayer2, tr("Joueur 2 : %1").arg(Name2));
    SetAccessibleName(Controls.lbScore1, tr("Score de %1 : %2").arg(Name1, Number(Engine.GetScore(1))));
    SetAccessibleName(Controls.lbScore2, tr("Score de %1 : %2").arg(Name2, Number(Engine.GetScore(2))));
    SetAccessibleName(Controls.lbRoundCount, tr("Parties : %1").arg(Engine.GetRoundCount()));
    SetAccessibleName(Controls.lbNuls, tr("Matchs nuls : %1").arg(Engine.GetNullCount()));
    SetAccessibleName(Controls.Shape1,
                      tr("Au tour de %1").arg(Engine.GetCurrentPlayerId() == 1 ? Name1 : Name2));

    // Each column from the bottom up.
    for (std::int32_t Column = 1; Column <= Grid::Columns; ++Column) {
        QStringList Holders;
        // The first empty cell ends the column, and testing it here also keeps HolderName from
        // being asked about an empty one.
        for (std::int32_t Row = 1; Row <= Grid::Rows && Engine.GetCell({Column, Row}) != 0; ++Row)
            Holders << HolderName({Column, Row}); // pieces rest on one another
        // Board columns count from 1 and parts from 0. With Ann's piece under Bob's in column 3,
        // part 2 is named "Colonne 3 : Ann, Bob".
        GridColumns->SetName(
            Column - 1, tr("Colonne %1 : %2")
                            .arg(Number(Column), Holders.isEmpty() ? tr("vide") : Holders.join(tr(", "))));
    }
    // An empty cell at the last position means there is no move to describe; without this test
    // HolderName would credit the second player with one.
    const TPoint Last = Engine.GetLastPosition();
    GridColumns->SetDescription(Engine.GetCell(Last) == 0
                                    ? tr("Aucun coup joué")
                                    : tr("Dernier coup : %1 en colonne %2, ligne %3")
                                          .arg(HolderName(Last), Number(Last.X), Number(Last.Y)));
    RefreshPointedCell();
}

// The label's caption is the source, so it must be set before this runs.
void TAccessibleTexts::RefreshPointedCell()
{
    const QString Pointed = Controls.lbCurrentPosition->Caption();
    SetAccessibleName(Controls.lbCurrentPosition,
                      Pointed.isEmpty() ? tr("Case pointée : aucune") : tr("Case pointée : %1").arg(Pointed));
}

void TAccessibleTexts::AnnounceNewGame()
{
    Announce(Controls.Window,
             tr("Nouvelle partie, au tour de %1").arg(FromEngine(Engine.GetCurrentPlayerName())));
}

// Needs a piece at the last position, as HolderName cannot tell an empty cell. The turn must
// already have passed, since the current player is announced as the next to play.
void TAccessibleTexts::AnnounceMove()
{
    const TPoint Last = Engine.GetLastPosition();
    Announce(Controls.Window, tr("%1 en colonne %2, ligne %3, au tour de %4")
                                  .arg(HolderName(Last), Number(Last.X), Number(Last.Y),
                                       FromEngine(Engine.GetCurrentPlayerName())));
}

void TAccessibleTexts::AnnounceHint(std::int32_t Column)
{
    Announce(Controls.Window, tr("Indice : colonne %1").arg(Column));
}

// Call it once the pieces are off and the turn is settled. A count of 1 has its own wording
// without a number; any other count goes into the plural text.
void TAccessibleTexts::AnnounceTakeBack(int Count)
{
    const QString Next = FromEngine(Engine.GetCurrentPlayerName());
    Announce(Controls.Window, Count == 1 ? tr("Coup annulé, au tour de %1").arg(Next)
                                         : tr("%1 coups annulés, au tour de %2").arg(Number(Count), Next));
}
