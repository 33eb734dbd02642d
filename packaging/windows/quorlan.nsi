; The Windows installer: built by makensis (Debian's nsis) from the files
; that scripts/stage-windows.sh lays out, in scripts/make-windows-installer.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DSTAGE=<folder> -DICON=<quorlan.ico> -DOUTFILE=<setup.exe> quorlan.nsi
; For the user alone (no administrator needed) or for all users; a Start-menu
; entry, an uninstall entry, and on request "Open with Quorlan" for .inc
; files. Silent: /S [/CurrentUser | /AllUsers] [/ASSOCIATE] [/D=folder];
; the uninstaller: /S [/REMOVESETTINGS] also removes the remembered values.

; A 64-bit installer for the 64-bit programs (Unicode, as every amd64 stub is).
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | STAGE | ICON | OUTFILE
  !error "VERSION, STAGE, ICON and OUTFILE must be defined (-DVERSION=... -DSTAGE=... -DICON=... -DOUTFILE=...)"
!endif

!define PRODUCT "Quorlan"
!define COMPANY "TALMIRCO"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlan"
!define SETTINGS_KEY "Software\TALMIRCO\Quorlan"
!define PROG_ID "Quorlan.IncFile"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorlan.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Quorlan jetzt starten"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${PRODUCT} ${VERSION} Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "${COMPANY}"

Section "Quorlan (Programme, Hilfe, Lizenzen)" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}\quorlan.exe"
  File "${STAGE}\incasm.exe"
  File "${STAGE}\incdump.exe"
  File "${STAGE}\quorlan-preview.exe"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\Help"
  File "${STAGE}\Help\quorlanINC_To_APT.htm"
  SetOutPath "$INSTDIR\Lizenzen"
  File "${STAGE}\Lizenzen\*.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorlan.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Eintrag im Startmenü" SectionStartMenu
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quorlan.exe" "" "$INSTDIR\quorlan.exe" 0 \
    SW_SHOWNORMAL "" "INC zu APT Dateikonvertierer"
SectionEnd

; "Open with": Quorlan is offered for .inc files without taking them over
; (other programs use the extension too).
Section /o "„Öffnen mit Quorlan“ für .inc-Dateien" SectionAssociation
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "INC Werkzeugbahn"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\quorlan.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open" "" "Mit Quorlan öffnen"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\quorlan.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.inc\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr SHCTX "Software\Classes\Applications\quorlan.exe" "FriendlyAppName" "Quorlan"
  WriteRegStr SHCTX "Software\Classes\Applications\quorlan.exe\SupportedTypes" ".inc" ""
  WriteRegStr SHCTX "Software\Classes\Applications\quorlan.exe\shell\open\command" "" '"$INSTDIR\quorlan.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ASSOCIATE" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionAssociation}
  ${EndIf}
FunctionEnd

Section "un.Quorlan (Programme, Hilfe, Lizenzen, Startmenü)" SectionUnProgram
  SectionIn RO
  Delete "$INSTDIR\quorlan.exe"
  Delete "$INSTDIR\incasm.exe"
  Delete "$INSTDIR\incdump.exe"
  Delete "$INSTDIR\quorlan-preview.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Help\quorlanINC_To_APT.htm"
  RMDir "$INSTDIR\Help"
  Delete "$INSTDIR\Lizenzen\*.txt"
  RMDir "$INSTDIR\Lizenzen"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
  DeleteRegValue SHCTX "Software\Classes\.inc\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.inc\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.inc"
  DeleteRegKey SHCTX "Software\Classes\Applications\quorlan.exe"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

; The values every run remembers for the user who uninstalls (the registry
; of other users is not touched).
Section /o "un.Gemerkte Werte (Präzisionen, Spaltenbreite) entfernen" SectionUnSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\${COMPANY}"
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionUnSettings}
  ${EndIf}
FunctionEnd
