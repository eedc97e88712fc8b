// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive tools (a screen reader, a magnifier) see of the game and
// what they can do in it. Through these, a player who cannot see the board
// can still read it and play it:
// - each control is seen for what it is: a label as static text or a
//   button, a picture or the circle as a graphic, a plain top-level window
//   as a frame, the information box as an alert;
// - the object at a point is the control drawn there, the last one
//   created that holds the point, as for the mouse;
// - a button label can be pressed, and so can each part a picture declares
//   (the grid's columns): a press is the click a player could make there,
//   run from the event loop once the tool's request has been answered, so
//   that a box it opens waits for its player without holding the tool;
// - one request of a tool clicks once: a screen reader clicks with the
//   pointer first, and presses only when it believes its click missed
//   (Orca does when the pointer has not moved yet as it looks), all
//   within a few milliseconds, so a press on the part where the pointer
//   has just clicked, less than half a second before, with nothing else
//   done since (no motion out of it, no key, no other press), is that
//   click again and does nothing; a press that comes later is another
//   player's move, and plays;
// - a control whose parts take the keyboard has its focus on one of them,
//   the current one, and the tools follow it from part to part;
// - the application lists the windows that are shown, never a hidden one;
// - names and descriptions reach the tools only when their text changes,
//   and without the isolates that keep names in place on screen (marks for
//   drawing, which a braille display would show as stray cells); a
//   picture's parts' names and its description, once the focus of its
//   window has left the part or the picture that changed (see
//   accessibleparts.h): a move is said once, by its announcement.

#include <QString>

class QWidget;

// Sets the above up, once; the application does so at start-up.
void InstallAccessibility();

// A control's name and description as assistive tools read them.
void SetAccessibleName(QWidget *Control, const QString &Name);
void SetAccessibleDescription(QWidget *Control, const QString &Description);

// The text assistive tools get: without the directional isolates.
QString AccessibleText(const QString &Text);
