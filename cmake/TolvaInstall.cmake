# Where the installed files go, and the Debian package made of them. Each model has its program and
# its plug-in module, side by side:
#
#   cmake --install build/default --prefix P     P/bin/tolva-editor and P/bin/nerimo-editor,
#                                                P/lib/vst/TolvaPlugInEditor.so and NerimoPlugInEditor.so,
#                                                P/share/applications/<program>.desktop and
#                                                P/share/icons/hicolor/<n>x<n>/apps/<program>.png
#
# A user's own install (--prefix ~/.local) puts the plug-ins in ~/.vst, the folder plug-in hosts search
# in a user's home; each program finds its plug-in there as it finds P/lib/vst beside itself.

install(TARGETS ${TOLVA_PROGRAMS} RUNTIME DESTINATION bin)

# The folder is chosen when installing, from the prefix the install is given.
install(CODE "set(_tolva_strip \"${CMAKE_STRIP}\")")
install(CODE [[
  set(_tolva_vst "${CMAKE_INSTALL_PREFIX}/lib/vst")
  if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
    if(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
      get_filename_component(_tolva_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
      get_filename_component(_tolva_user "$ENV{HOME}/.local" ABSOLUTE)
      if(_tolva_prefix STREQUAL _tolva_user)
        set(_tolva_vst "$ENV{HOME}/.vst")
      endif()
    endif()
  endif()
]])
foreach(module IN LISTS TOLVA_PLUGIN_MODULES)
  install(CODE "
  file(INSTALL DESTINATION \"\${_tolva_vst}\" TYPE FILE
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
       FILES \"$<TARGET_FILE:${module}>\")
  if(CMAKE_INSTALL_DO_STRIP AND _tolva_strip)
    execute_process(COMMAND \"\${_tolva_strip}\" --strip-unneeded \"\$ENV{DESTDIR}\${_tolva_vst}/$<TARGET_FILE_NAME:${module}>\")
  endif()")
endforeach()

# A desktop entry per program, named after its model ("nerimo-editor": "Nerimo Editor").
foreach(program IN LISTS TOLVA_PROGRAMS)
  string(REGEX REPLACE "-editor$" "" model "${program}")
  string(SUBSTRING "${model}" 0 1 initial)
  string(TOUPPER "${initial}" initial)
  string(SUBSTRING "${model}" 1 -1 rest)
  set(TOLVA_DESKTOP_MODEL "${initial}${rest}")
  set(TOLVA_DESKTOP_NAME "${TOLVA_DESKTOP_MODEL} Editor")
  set(TOLVA_DESKTOP_COMMAND "${program}")
  configure_file(${PROJECT_SOURCE_DIR}/Source/Programs/editor.desktop.in
                 ${CMAKE_BINARY_DIR}/desktop/${program}.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/${program}.desktop DESTINATION share/applications)
endforeach()
# Drawn by the art generator with the rest of the editor's images, one icon per program.
install(DIRECTORY ${CMAKE_BINARY_DIR}/art/icons/ DESTINATION share/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolva-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editors and librarians of the Tolva and Nerimo synthesizers")
set(CPACK_PACKAGE_DESCRIPTION
    "Shows every setting of the instrument, changes them as you edit, follows the instrument's own changes, "
    "keeps a full image of its memory, stores sounds in files and imports and exports PCG files. "
    "For each model a VST 2.4 instrument plug-in for Linux hosts (in /usr/lib/vst) and a standalone "
    "program: Tolva Editor and Nerimo Editor.")
set(CPACK_PACKAGE_CONTACT "The Tolva editor developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_STRIP_FILES TRUE)
# The libraries the installed programs and plug-ins link (ALSA, cairo, libpng, X11 and the C++
# runtime), with the versions their symbols need, as dpkg-shlibdeps reads them from the files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
