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

; What Windows shows in the installer's Properties.
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "VeritabulA"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalador de VeritabulA, analizador de logica proposicional"
VIAddVersionKey /LANG=0 "CompanyName" "VeritabulA"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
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

; A running copy holds a named mutex (app/aplicacion.cpp) and its program file: replacing or
; removing the files under it would leave a half-installed or half-removed program. The student
; is asked to close it; silently, the run ends with nothing changed and exit code 2.
!macro ESPERAR_A_QUE_SE_CIERRE
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "VeritabulA.EnMarcha") p .r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} ${Silent}
      SetErrorLevel 2
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "VeritabulA esta abierto. Cierre todas sus ventanas y pulse Reintentar." /SD IDCANCEL IDRETRY +2
    Quit
  ${Loop}
!macroend

Function .onInit
  !insertmacro ESPERAR_A_QUE_SE_CIERRE
FunctionEnd

Function un.onInit
  !insertmacro ESPERAR_A_QUE_SE_CIERRE
FunctionEnd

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
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "EstimatedSize" "$0"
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
