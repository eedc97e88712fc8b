; SPDX-FileCopyrightText: 2026 The Colvane 4 developers
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The game's uninstaller, Uninstall.exe, built by makensis
; (windows/CMakeLists.txt gives it ICON, VERSION, VERSION4 and OUTFILE); the
; installer puts it beside the program.
;
; It is a program of its own rather than the uninstaller NSIS writes: that
; one copies itself to the temporary folder, starts the copy and ends at
; once, with status 0 whatever the copy then does, and the copy stays
; there for a user who may not schedule its removal at the next start.
; This one runs where it is, and ends with the job: status 0 once the
; game is removed, 2 when it was not (the game was running), 1 when the
; user cancelled. It removes the game's files, its entry in the Start menu
; and in the list of programs; Windows does not let a running program
; remove its own file, so a hidden command prompt removes the
; uninstaller and the folder once it has ended.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
AutoCloseWindow false
ShowInstDetails nevershow

!include "colvane4.nsh"

Name "Colvane 4"
Caption "Désinstallation de Colvane 4"
OutFile "${OUTFILE}"
BrandingText "Colvane 4 ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1036 "ProductName" "Colvane 4"
VIAddVersionKey /LANG=1036 "FileDescription" "Désinstallation de Colvane 4"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "The Colvane 4 developers"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Copyright © 2026 The Colvane 4 developers"

!include "MUI2.nsh"

!define MUI_ICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Voulez-vous vraiment quitter la désinstallation de Colvane 4 ?"

!define MUI_WELCOMEPAGE_TITLE "Désinstallation de Colvane 4"
!define MUI_WELCOMEPAGE_TEXT "Colvane 4 va être supprimé de $INSTDIR, avec son entrée du menu Démarrer.$\r$\n$\r$\nCliquez sur Désinstaller pour continuer."
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ConfirmShow
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Désinstallation"
!define MUI_PAGE_HEADER_SUBTEXT "Colvane 4 est en cours de suppression."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Désinstallation terminée"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "La désinstallation s'est terminée avec succès."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Désinstallation interrompue"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "Colvane 4 n'a pas été supprimé."
!insertmacro MUI_PAGE_INSTFILES

!insertmacro MUI_LANGUAGE "French"

Function .onInit
    SetShellVarContext current
    ; The installation is the folder the uninstaller lies in.
    StrCpy $INSTDIR $EXEDIR
FunctionEnd

; The welcome page's button starts the removal.
Function ConfirmShow
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:Désinstaller"
FunctionEnd

; Removes one of the programs, or stops the job with status 2.
!macro RemoveProgram FILE
    ClearErrors
    Delete "$INSTDIR\${FILE}"
    ${If} ${Errors}
        SetErrorLevel 2
        Abort "${FILE} n'a pas pu être supprimé."
    ${EndIf}
!macroend

Section "Colvane 4"
    !insertmacro CloseTheGame "Colvane 4 est ouvert. Fermez le jeu, puis choisissez Réessayer pour le désinstaller." \
        "Colvane 4 est ouvert : rien n'a été supprimé."
    ; The programs first: should one fail, the rest stays, and the list of
    ; programs still offers to try again.
    !insertmacro RemoveProgram "Colvane4.exe"
    !insertmacro RemoveProgram "Colvane4.com"
    Delete "$INSTDIR\Licence.txt"
    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Once this program has ended, its file and the folder, then the user's
; programs folder the installation may have made, if nothing else is
; there (rd removes only empty folders). The prompt tries once a second,
; for a minute at most.
Function .onInstSuccess
    ExecShell "" "$SYSDIR\cmd.exe" '/c for /l %i in (1,1,60) do (del "$EXEPATH" & rd "$INSTDIR" & if exist "$INSTDIR" (ping -n 2 127.0.0.1 >nul) else (rd "$LOCALAPPDATA\Programs" & exit)) 2>nul' SW_HIDE
FunctionEnd
