# The Windows installer (cpack -G NSIS): the program with exactly the Qt libraries, plugins and QML modules
# it loads, a Start-menu entry, start at logon, and the installation settings given to the installer.

set(gs_qt_prefix ${QT6_INSTALL_PREFIX})
# Plugins: the platform (offscreen too, for headless starts), the picture formats the screens show, and
# Schannel for HTTPS. QML modules: those the QML files import and the ones they pull in.
set(gs_qt_plugins platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qjpeg.dll imageformats/qgif.dll
  imageformats/qsvg.dll tls/qschannelbackend.dll)
set(gs_qml_modules QtQml QtQml/Models QtQml/WorkerScript QtQuick QtQuick/Window QtQuick/Shapes)

foreach(plugin IN LISTS gs_qt_plugins)
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${gs_qt_prefix}/plugins/${plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
  list(APPEND gs_loaded_dlls ${gs_qt_prefix}/plugins/${plugin})
endforeach()
foreach(module IN LISTS gs_qml_modules)
  # The module's own files only; its sub-folders are other modules.
  file(GLOB files LIST_DIRECTORIES false ${gs_qt_prefix}/qml/${module}/*)
  install(FILES ${files} DESTINATION ${CMAKE_INSTALL_BINDIR}/qml/${module})
  list(FILTER files INCLUDE REGEX "\\.dll$")
  list(APPEND gs_loaded_dlls ${files})
endforeach()

# The DLLs the program, its plugins and QML plugins link, found in the Qt prefix; the system's are left out.
install(CODE "
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES \"$<TARGET_FILE:guest-screen>\"
    MODULES ${gs_loaded_dlls}
    DIRECTORIES \"${gs_qt_prefix}/bin\"
    PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
    POST_INCLUDE_REGEXES \"^${gs_qt_prefix}/bin/\"
    POST_EXCLUDE_REGEXES \".*\"
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR system)
  file(INSTALL \${found} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME guest-screen)
set(CPACK_PACKAGE_VENDOR guest-screen)
set(CPACK_PACKAGE_FILE_NAME guest-screen-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY guest-screen)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY guest-screen)
set(CPACK_PACKAGE_EXECUTABLES guest-screen "Guest screen")
set(CPACK_NSIS_DISPLAY_NAME "Guest screen")
set(CPACK_NSIS_PACKAGE_NAME "Guest screen")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES.md)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Settings come as installer options (/AUTH=, /TERMINALS=, /PAYLOADS=, /SCREEN=, /WINDOW=), so a silent
# roll-out sets them too; /NOAUTOSTART leaves out the start at logon.
set(CPACK_NSIS_DEFINES "!include FileFunc.nsh")
file(READ ${CMAKE_CURRENT_LIST_DIR}/windows-install.nsh CPACK_NSIS_EXTRA_INSTALL_COMMANDS)
file(READ ${CMAKE_CURRENT_LIST_DIR}/windows-uninstall.nsh CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS)
include(CPack)
