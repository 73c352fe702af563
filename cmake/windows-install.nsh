  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AUTH=" $R1
  IfErrors +2
  WriteINIStr "$INSTDIR\bin\guest-screen.ini" "General" "auth_base_url" "$R1"
  ClearErrors
  ${GetOptions} $R0 "/TERMINALS=" $R1
  IfErrors +2
  WriteINIStr "$INSTDIR\bin\guest-screen.ini" "General" "terminals_base_url" "$R1"
  ClearErrors
  ${GetOptions} $R0 "/PAYLOADS=" $R1
  IfErrors +2
  WriteINIStr "$INSTDIR\bin\guest-screen.ini" "General" "payloads_base_url" "$R1"
  ClearErrors
  ${GetOptions} $R0 "/SCREEN=" $R1
  IfErrors +2
  WriteINIStr "$INSTDIR\bin\guest-screen.ini" "General" "screen" "$R1"
  ClearErrors
  ${GetOptions} $R0 "/WINDOW=" $R1
  IfErrors +2
  WriteINIStr "$INSTDIR\bin\guest-screen.ini" "General" "window" "$R1"
  ClearErrors
  ${GetOptions} $R0 "/NOAUTOSTART" $R1
  IfErrors 0 +2
  WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\Run" "guest-screen" '"$INSTDIR\bin\guest-screen.exe"'
