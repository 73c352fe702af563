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
# The offscreen platform draws text only with a font from lib/fonts (found relative to the program).
install(DIRECTORY ${gs_qt_prefix}/lib/fonts DESTINATION ${CMAKE_INSTALL_BINDIR}/lib)
foreach(module IN LISTS gs_qml_modules)
  # The module's own files only; its sub-folders are other modules.
  file(GLOB files LIST_DIRECTORIES false ${gs_qt_prefix}/qml/${module}/*)
  install(FILES ${files} DESTINATION ${CMAKE_INSTALL_BINDIR}/qml/${module})
  list(FILTER files INCLUDE REGEX "\\.dll$")
  list(APPEND gs_loaded_dlls ${files})
endforeach()

# The DLLs the program, its plugins and QML plugins link, found in the Qt prefix; the system's are left out.
# Windows names are read in lower case, so the prefix's DLLs are looked up through lower-case links.
set(gs_dll_links ${CMAKE_BINARY_DIR}/qt-dlls-lower-case)
file(MAKE_DIRECTORY ${gs_dll_links})
file(GLOB gs_prefix_dlls ${gs_qt_prefix}/bin/*.dll)
foreach(dll IN LISTS gs_prefix_dlls)
  get_filename_component(name ${dll} NAME)
  string(TOLOWER ${name} lower)
  file(CREATE_LINK ${dll} ${gs_dll_links}/${lower} SYMBOLIC)
endforeach()
install(CODE "
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES \"$<TARGET_FILE:guest-screen>\"
    MODULES ${gs_loaded_dlls}
    DIRECTORIES \"${gs_dll_links}\"
    PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
    POST_INCLUDE_REGEXES \"^${gs_dll_links}/\"
    POST_EXCLUDE_REGEXES \".*\"
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR system)
  set(dlls)
  foreach(link IN LISTS found)
    file(REAL_PATH \${link} dll)
    list(APPEND dlls \${dll})
  endforeach()
  file(INSTALL \${dlls} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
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
# A 64-bit installer, like the program: it then runs where only 64-bit Windows programs can (Wine's wine64).
# CPack's own script template with that one line in front (after its byte-order mark).
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in gs_nsis_template)
string(REPLACE "; CPack install script" "Target amd64-unicode\n; CPack install script" gs_nsis_template
  "${gs_nsis_template}")
file(WRITE ${CMAKE_BINARY_DIR}/nsis/NSIS.template.in "${gs_nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis)
# Settings come as installer options (see windows-install.nsh), so a silent roll-out sets them too.
# Included by path: text set here would pass through a CMake file, which takes quotes and backslashes apart.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/windows-install.nsh'")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!include '${CMAKE_CURRENT_LIST_DIR}/windows-uninstall.nsh'")
include(CPack)
