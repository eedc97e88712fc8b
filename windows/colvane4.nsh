; SPDX-FileCopyrightText: 2026 The Colvane 4 developers
;
; SPDX-License-Identifier: GPL-3.0-or-later

; What the installer and the uninstaller share: where the game goes, and
; the game that must not be running from there while they work.
!define APP_ID "fr.colvane.colvane4"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\Colvane 4.lnk"

!include "LogicLib.nsh"

; Returns, called from a section, once the game in $INSTDIR can be replaced
; or removed: Windows refuses to write to the file of a program that runs.
; While it cannot, the user is asked to close the game; a refusal (and,
; when silent, always) stops the job before it has changed anything, with
; status 2. TEXT is the request, STOPPED what the job then says.
!macro CloseTheGame TEXT STOPPED
    ${DoWhile} ${FileExists} "$INSTDIR\Colvane4.exe"
        ClearErrors
        FileOpen $0 "$INSTDIR\Colvane4.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TEXT}" /SD IDCANCEL IDCANCEL`
            SetErrorLevel 2
            Abort "${STOPPED}"
        ${EndIf}
    ${Loop}
!macroend
