; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the program, its licence, a Start menu entry and an uninstaller, for the
; current user only, so that a student installs it without an administrator. tools/windows.sh
; gives the definitions: VERSION, PROGRAMA, LICENCIA, ICONO, SALIDA, and FUENTES (the build
; folder, where the sentences' font files were copied from Debian's fonts-dejavu-core) with
; LICENCIA_FUENTES (their licence). The program loads the font files from its own folder, for
; itself alone: nothing is installed into Windows' fonts.
; A 64-bit installer for a 64-bit program (Debian builds NSIS with its amd64 stubs).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\VeritabulA"

Name "VeritabulA ${VERSION}"
OutFile "${SALIDA}"
InstallDir "$LOCALAPPDATA\Programs\VeritabulA"
InstallDirRegKey HKCU "Software\VeritabulA" "Carpeta"
BrandingText "VeritabulA ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION abrir_programa
!insertmacro MUI_PAGE_LICENSE "${LICENCIA}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; Started from the Start menu the program works in the user's documents, where it keeps
; "simbologia" and "anafile.html": the shortcut's working folder is the output path at its making.
Function abrir_programa
  SetOutPath "$DOCUMENTS"
  Exec '"$INSTDIR\veritabula.exe"'
FunctionEnd

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=veritabula.exe" "${PROGRAMA}"
  File "/oname=LICENCIA.txt" "${LICENCIA}"
  File "${FUENTES}/DejaVuSerif.ttf"
  File "${FUENTES}/DejaVuSerif-Bold.ttf"
  File "/oname=LICENCIA-DejaVu.txt" "${LICENCIA_FUENTES}"
  WriteUninstaller "$INSTDIR\desinstalar.exe"

  SetOutPath "$DOCUMENTS"
  CreateShortCut "$SMPROGRAMS\VeritabulA.lnk" "$INSTDIR\veritabula.exe" "" "$INSTDIR\veritabula.exe" 0 \
    SW_SHOWNORMAL "" "Analizador de logica proposicional"

  WriteRegStr HKCU "Software\VeritabulA" "Carpeta" "$INSTDIR"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayName" "VeritabulA ${VERSION}"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\veritabula.exe"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "Publisher" "VeritabulA"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoRepair" 1
SectionEnd

; What the installer put there goes; the student's own files in the documents folder stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\veritabula.exe"
  Delete "$INSTDIR\LICENCIA.txt"
  Delete "$INSTDIR\DejaVuSerif.ttf"
  Delete "$INSTDIR\DejaVuSerif-Bold.ttf"
  Delete "$INSTDIR\LICENCIA-DejaVu.txt"
  Delete "$INSTDIR\desinstalar.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\VeritabulA.lnk"
  DeleteRegKey HKCU "${CLAVE_DESINSTALAR}"
  DeleteRegKey HKCU "Software\VeritabulA"
SectionEnd
