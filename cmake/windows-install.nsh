  ; Installer options: /AUTH=, /TERMINALS=, /PAYLOADS=, /SCREEN=, /WINDOW= each write that installation
  ; setting; a value runs to the next " /", so URLs keep their slashes. /NOAUTOSTART: no start at logon.
  !include FileFunc.nsh
  !include WordFunc.nsh
  !macro GsSetting OPTION KEY
    ClearErrors
    !insertmacro WordFind2XCall "$R0 /" " ${OPTION}=" " /" "E+1" $R1
    IfErrors +2
    WriteINIStr "$INSTDIR\bin\guest-screen.ini" "General" "${KEY}" "$R1"
  !macroend
  !insertmacro GetParametersCall $R0
  StrCpy $R0 " $R0"
  !insertmacro GsSetting "/AUTH" "auth_base_url"
  !insertmacro GsSetting "/TERMINALS" "terminals_base_url"
  !insertmacro GsSetting "/PAYLOADS" "payloads_base_url"
  !insertmacro GsSetting "/SCREEN" "screen"
  !insertmacro GsSetting "/WINDOW" "window"
  ClearErrors
  !insertmacro GetOptionsCall $R0 "/NOAUTOSTART" $R1
  IfErrors 0 +2
  WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\Run" "guest-screen" '"$INSTDIR\bin\guest-screen.exe"'
