; SPDX-FileCopyrightText: 2026 The Colvane 4 developers
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The game's installer for Windows, built by makensis (windows/CMakeLists.txt
; gives it PROGRAM, LAUNCHER, UNINSTALLER, LICENCE, ICON, VERSION, VERSION4
; and OUTFILE).
;
; It installs for the user who runs it, without an administrator's rights:
; the program, its console launcher (Colvane4.com, for a console's prompt)
; and its licence in that user's own programs folder, an entry in the Start
; menu, an uninstaller (uninstaller.nsi) that the system's list of programs
; names. The uninstaller takes all of it away again; the game itself writes
; nothing anywhere. Over an earlier installation whose game is running, it
; asks for the game to be closed, and changes nothing unless it is
; (status 2).
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
; The installed files take the installation's time, not the build's: two
; builds of the installer are the same bytes.
SetDateSave off
; A file that cannot be written fails the installation instead of being
; left as it was.
AllowSkipFiles off

!include "colvane4.nsh"
!include "FileFunc.nsh"

Name "Colvane 4"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Colvane 4"
; An earlier installation's folder, where the user chose another.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Colvane 4 ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1036 "ProductName" "Colvane 4"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Colvane 4"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "The Colvane 4 developers"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Copyright © 2026 The Colvane 4 developers"

!include "MUI2.nsh"

!define MUI_ICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Colvane4.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_LANGUAGE "French"

Function .onInit
    SetShellVarContext current
FunctionEnd

Section "Colvane 4"
    !insertmacro CloseTheGame "Colvane 4 est ouvert. Fermez le jeu, puis choisissez Réessayer pour l'installer." \
        "Colvane 4 est ouvert : rien n'a été installé."
    SetOutPath "$INSTDIR"
    File "/oname=Colvane4.exe" "${PROGRAM}"
    File "/oname=Colvane4.com" "${LAUNCHER}"
    File "/oname=Licence.txt" "${LICENCE}"
    File "/oname=Uninstall.exe" "${UNINSTALLER}"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\Colvane4.exe" "" "$INSTDIR\Colvane4.exe" 0 SW_SHOWNORMAL "" \
        "Le jeu à deux où l'on aligne quatre pions"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Colvane 4"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Colvane 4 developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Colvane4.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; What the installation takes on the disk, in KiB, for the list of
    ; programs.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd
