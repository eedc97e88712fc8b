; SPDX-FileCopyrightText: 2026 The Colvane 4 developers
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The game's installer for Windows, built by makensis (windows/CMakeLists.txt
; gives it PROGRAM, LICENCE, ICON, VERSION, VERSION4 and OUTFILE).
;
; It installs for the user who runs it, without an administrator's rights:
; the program and its licence in that user's own programs folder, an entry
; in the Start menu, an uninstaller that the system's list of programs
; names. The uninstaller takes all of it away again; the game itself
; writes nothing anywhere.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
; The installed files take the installation's time, not the build's: two
; builds of the installer are the same bytes.
SetDateSave off

!define APP_ID "fr.colvane.colvane4"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\Colvane 4.lnk"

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
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Colvane4.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "French"

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Colvane 4"
    SetOutPath "$INSTDIR"
    File "/oname=Colvane4.exe" "${PROGRAM}"
    File "/oname=Licence.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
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
SectionEnd

Section "Uninstall"
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\Colvane4.exe"
    Delete "$INSTDIR\Licence.txt"
    Delete "$INSTDIR\Uninstall.exe"
    ; The folders only if nothing else was put there: the game's, and the
    ; user's programs folder the installation may have made.
    RMDir "$INSTDIR"
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
