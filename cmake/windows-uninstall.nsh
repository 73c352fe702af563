  DeleteRegValue SHCTX "Software\Microsoft\Windows\CurrentVersion\Run" "guest-screen"
  Delete "$INSTDIR\bin\guest-screen.ini"
  RMDir "$INSTDIR\bin"
  RMDir "$INSTDIR"
