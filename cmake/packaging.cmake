# Installation as a desktop game, and the Debian package built from it with CPack.
#
#   bin/yamagara                    the launcher: the player's data folder, then the game
#   libexec/yamagara/yamagara       the game itself, started only by the launcher
#   bin/yamagara-review             名人's verdict on a kept game, from the command line
#   share/yamagara/Rule             the "Rule" file every player starts from
#   share/man/man6/yamagara.6.gz    the manual page
#   share/applications, share/metainfo, share/icons/hicolor   the menu entry and its icon
include(GNUInstallDirs)

set(YAMAGARA_APP_ID io.github.yamagara.yamagara)
# Installing and packaging take the game as built; they do not rebuild the tests and tools first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(YAMAGARA_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/yamagara)
set(YAMAGARA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/yamagara)
set(YAMAGARA_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

# The launcher finds the game and the "Rule" file relative to itself, so one launcher serves
# every prefix (cmake --install --prefix, and the package's /usr).
file(RELATIVE_PATH YAMAGARA_LAUNCHER_TO_GAME /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${YAMAGARA_GAME_DIR}/yamagara)
file(RELATIVE_PATH YAMAGARA_LAUNCHER_TO_RULE /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${YAMAGARA_SHARE_DIR}/Rule)
configure_file(${YAMAGARA_PACKAGING_DIR}/yamagara-launcher.in
               ${CMAKE_BINARY_DIR}/packaging/yamagara @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

# The manual page, compressed as Debian keeps them.
configure_file(${YAMAGARA_PACKAGING_DIR}/yamagara.6.in ${CMAKE_BINARY_DIR}/packaging/yamagara.6 @ONLY)
execute_process(COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/packaging/yamagara.6
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/yamagara.6.gz RESULT_VARIABLE gzip_status)
if(NOT gzip_status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the manual page")
endif()

if(TARGET yamagara)
  install(TARGETS yamagara RUNTIME DESTINATION ${YAMAGARA_GAME_DIR})
  install(TARGETS yamagara-review RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/yamagara DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_BINARY_DIR}/Rule DESTINATION ${YAMAGARA_SHARE_DIR})
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE RENAME copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/yamagara)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/yamagara.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${YAMAGARA_PACKAGING_DIR}/${YAMAGARA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${YAMAGARA_PACKAGING_DIR}/${YAMAGARA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icons as they are drawn: yamagara-<size>.png for each size, and yamagara.svg.
  file(GLOB yamagara_icons CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/yamagara-*.png)
  foreach(icon ${yamagara_icons})
    get_filename_component(name ${icon} NAME_WE)
    string(REGEX MATCH "^yamagara-([0-9]+)$" matched ${name})
    if(matched)
      set(size ${CMAKE_MATCH_1})
      install(FILES ${icon} RENAME yamagara.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endif()
  endforeach()
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/yamagara.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yamagara)
set(CPACK_PACKAGE_VENDOR "The Yamagara developers")
set(CPACK_PACKAGE_CONTACT "The Yamagara developers <maintainers@users.noreply.c-seed-c0dd2210.example>")
# No semicolons or double quotes in these two: CPack would take them for list separators.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-handed hanafuda game 88 (hachi-hachi)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Yamagara is the flower-card game 88 for one player against two computer\n"
       "players. A game lasts twelve months. Each month the 48 cards are dealt, every\n"
       "player plays a hand card to the field and turns up the top card of the stock,\n"
       "and a card captures the field cards of its month. It has sixteen switchable\n"
       "dekiyaku, fuke, a dealer draw, month and game results, lifetime records, rule\n"
       "settings with explained examples, a display-speed setting, and a game saved on\n"
       "exit and resumed at the next start. All texts in the game are Japanese.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the linked binary (nlohmann-json, which reads the game logs, is a
# header-only build dependency and adds none). What the linker cannot see is named here: the fonts
# the game's Japanese and Latin faces are mapped to. Under Wayland the game runs through XWayland
# unless Qt's Wayland plugin is there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)

# ---- tests of the launcher and of the package ----
if(YAMAGARA_TESTS)
  add_test(NAME packaging_launcher
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/launcher_test.sh
                   ${CMAKE_BINARY_DIR}/packaging/yamagara ${YAMAGARA_LAUNCHER_TO_GAME}
                   ${YAMAGARA_LAUNCHER_TO_RULE})
  set_tests_properties(packaging_launcher PROPERTIES TIMEOUT 60 LABELS packaging)
  add_test(NAME packaging_run_game
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/run_game_test.sh
                   ${CMAKE_CURRENT_SOURCE_DIR}/scripts/run-game)
  set_tests_properties(packaging_run_game PROPERTIES TIMEOUT 60 LABELS packaging)
  if(TARGET yamagara)
    add_test(NAME packaging_deb
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/deb_test.sh
                     ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${YAMAGARA_APP_ID}
                     ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
    set_tests_properties(packaging_deb PROPERTIES TIMEOUT 120 LABELS "packaging;slow")
  endif()
endif()
