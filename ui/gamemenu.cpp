// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/gamemenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace {

using TLevel = TComputerPlayer::TLevel;

// The order is shared: an index here picks the same level's text in LevelTexts and its action in
// FLevels, so the three change together.
constexpr std::array<TLevel, 4> Levels = {TLevel::Beginner, TLevel::Medium, TLevel::Strong, TLevel::Perfect};

// The menu owns the action; the group only unticks its other choices when this one is ticked.
QAction *Choice(QMenu *Menu, const QString &Text, QActionGroup *Group)
{
    QAction *Action = Menu->addAction(Text);
    Action->setCheckable(true);
    Action->setActionGroup(Group);
    return Action;
}

} // namespace

TGameMenu::TGameMenu(QWidget *Window) : QObject(Window), FMenu(new QMenu(Window))
{
    FMenu->setTitle(tr("Menu du jeu"));
    FMenu->setAccessibleName(FMenu->title());
    // The keys are the window's (ui/keymap.h); the menu shows them.
    FHint = FMenu->addAction(tr("&Indice"));
    FHint->setShortcut(QKeySequence(Qt::Key_H));
    FTakeBack = FMenu->addAction(tr("&Annuler le coup"));
    FTakeBack->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    for (QAction *Action : {FHint, FTakeBack}) {
        // Limits each key to the menu itself, so that it does not compete with the window's own
        // handling of H and Ctrl+Z.
        Action->setShortcutContext(Qt::WidgetShortcut);
        Action->setShortcutVisibleInContextMenu(true);
    }
    connect(FHint, &QAction::triggered, this, &TGameMenu::hintChosen);
    connect(FTakeBack, &QAction::triggered, this, &TGameMenu::takeBackChosen);
    FMenu->addSeparator();
    QMenu *Computer = FMenu->addMenu(tr("&Jouer contre l'ordinateur"));
    auto *LevelGroup = new QActionGroup(Computer);
    // At most one level is ticked, and none while two people play; plain exclusion would not let a
    // tick be clicked off.
    LevelGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const QString LevelTexts[] = {tr("&Débutant"), tr("&Moyen"), tr("&Fort"), tr("&Parfait")};
    for (std::size_t Index = 0; Index < Levels.size(); ++Index) {
        FLevels[Index] = Choice(Computer, LevelTexts[Index], LevelGroup);
        // The level is fixed here, but the side is read at the click: with FState.Side 0 the
        // computer gets side 2, with 1 it keeps 1.
        connect(FLevels[Index], &QAction::triggered, this, [this, Level = Levels[Index]] {
            emit computerChosen(FState.Side != 0 ? FState.Side : 2, Level);
        });
    }
    Computer->addSeparator();
    auto *SideGroup = new QActionGroup(Computer);
    SideGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    FSides[0] = Choice(Computer, tr("L'ordinateur est le joueur &1"), SideGroup);
    FSides[1] = Choice(Computer, tr("L'ordinateur est le joueur &2"), SideGroup);
    // Index 1 sends side 2, at the level Popup last stored.
    for (std::size_t Index = 0; Index < FSides.size(); ++Index)
        connect(
            FSides[Index], &QAction::triggered, this,
            [this, Side = static_cast<std::int32_t>(Index) + 1] { emit computerChosen(Side, FState.Level); });
    FTwoPlayers = FMenu->addAction(tr("Jouer à &deux"));
    FTwoPlayers->setCheckable(true);
    // A click flips the tick even when already set; the next Popup puts it right from the state.
    connect(FTwoPlayers, &QAction::triggered, this, &TGameMenu::twoPlayersChosen);
}

TGameMenu::~TGameMenu() = default;

void TGameMenu::Popup(const QPoint &Global, const TState &State)
{
    FState = State;
    // Ticking by setChecked emits no triggered, so refreshing the menu chooses nothing. With Side
    // 0 and Level Medium, no level is ticked, though Medium still serves a side chosen next.
    for (std::size_t Index = 0; Index < Levels.size(); ++Index)
        FLevels[Index]->setChecked(State.Side != 0 && State.Level == Levels[Index]);
    for (std::size_t Index = 0; Index < FSides.size(); ++Index)
        FSides[Index]->setChecked(State.Side == static_cast<std::int32_t>(Index) + 1);
    FHint->setEnabled(State.CanHint);
    FTakeBack->setEnabled(State.CanTakeBack);
    FTwoPlayers->setChecked(State.Side == 0);
    // Returns at once, with the menu still open; the choice comes later, through the signals.
    FMenu->popup(Global);
}

bool TGameMenu::IsOpen() const
{
    return FMenu->isVisible();
}
