# Installing (cmake --install) and the Debian packages (cpack). Included last, so a
# program added above (the games server) is packaged when its target exists.
include(GNUInstallDirs)

set(DAWNFORGE_APP_ID org.dawnforge.Dawnforge)
set(DAWNFORGE_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(DAWNFORGE_STAGE ${CMAKE_BINARY_DIR}/packaging)
# Debian wants 755 directories whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(DAWNFORGE_FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

find_program(GZIP gzip REQUIRED)

# The game: its binary and the content it finds beside it (../share/dawnforge/content).
# Debian keeps games in PREFIX/games (on the default PATH); an install into a home folder
# may want bin instead.
set(DAWNFORGE_INSTALL_BINDIR games CACHE STRING "Where the game's programs go, under the prefix")
install(TARGETS dawnforge RUNTIME DESTINATION ${DAWNFORGE_INSTALL_BINDIR} COMPONENT game)
# The window's module, where the binary looks for it: ../lib/games/dawnforge from its folder
# (a game's private library, outside the folders the dynamic linker searches, so the package
# has no ldconfig to run).
install(TARGETS dawnforge_desktop_module LIBRARY DESTINATION lib/games/dawnforge COMPONENT game
        PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dawnforge/content COMPONENT game
        FILE_PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})

# Desktop integration: the menu entry, the software-centre record, the icons drawn by the
# game's own sprite factory at the theme's sizes.
install(FILES ${DAWNFORGE_PACKAGING}/${DAWNFORGE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game
        PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
configure_file(${DAWNFORGE_PACKAGING}/${DAWNFORGE_APP_ID}.metainfo.xml
               ${DAWNFORGE_STAGE}/${DAWNFORGE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${DAWNFORGE_STAGE}/${DAWNFORGE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game
        PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})

set(DAWNFORGE_ICON_SIZES 16 24 32 48 64 128 256)
set(icon_files)
foreach(size ${DAWNFORGE_ICON_SIZES})
  set(icon ${DAWNFORGE_STAGE}/icons/${size}x${size}/${DAWNFORGE_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DAWNFORGE_STAGE}/icons/${size}x${size}
    # The sanitizer build's leak report at exit is not a failure of the picture.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:dawnforge> sprite app_icon --size ${size} --out ${icon} > /dev/null
    DEPENDS dawnforge
    COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          COMPONENT game PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
endforeach()

# The manual page and each package's changelog, compressed as Debian keeps them (-n: no
# time stamp, so the same sources give the same package).
configure_file(${DAWNFORGE_PACKAGING}/dawnforge.6 ${DAWNFORGE_STAGE}/dawnforge.6 @ONLY)
add_custom_command(
  OUTPUT ${DAWNFORGE_STAGE}/dawnforge.6.gz
  COMMAND ${GZIP} -9nc ${DAWNFORGE_STAGE}/dawnforge.6 > ${DAWNFORGE_STAGE}/dawnforge.6.gz
  DEPENDS ${DAWNFORGE_STAGE}/dawnforge.6 VERBATIM)
install(FILES ${DAWNFORGE_STAGE}/dawnforge.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT game PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})

set(doc_files ${DAWNFORGE_STAGE}/dawnforge.6.gz)
function(dawnforge_package_docs package component)
  set(PACKAGE ${package})
  configure_file(${DAWNFORGE_PACKAGING}/changelog.in ${DAWNFORGE_STAGE}/${package}/changelog @ONLY)
  add_custom_command(
    OUTPUT ${DAWNFORGE_STAGE}/${package}/changelog.gz
    COMMAND ${GZIP} -9nc ${DAWNFORGE_STAGE}/${package}/changelog
            > ${DAWNFORGE_STAGE}/${package}/changelog.gz
    DEPENDS ${DAWNFORGE_STAGE}/${package}/changelog VERBATIM)
  install(FILES ${DAWNFORGE_PACKAGING}/copyright ${DAWNFORGE_STAGE}/${package}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component}
          PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
  set(doc_files ${doc_files} ${DAWNFORGE_STAGE}/${package}/changelog.gz PARENT_SCOPE)
endfunction()

dawnforge_package_docs(dawnforge game)
set(DAWNFORGE_COMPONENTS game)
if(TARGET dawnforge-server)
  # A service, not a game: it goes with the system's programs.
  install(TARGETS dawnforge-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
  dawnforge_package_docs(dawnforge-server server)
  list(APPEND DAWNFORGE_COMPONENTS server)
  # For an operator: the manual page, a sandboxed systemd unit with its options in
  # /etc/default, and the nginx front for several servers as an example.
  set(server_packaging ${DAWNFORGE_PACKAGING}/server)
  configure_file(${server_packaging}/dawnforge-server.8 ${DAWNFORGE_STAGE}/dawnforge-server.8 @ONLY)
  add_custom_command(
    OUTPUT ${DAWNFORGE_STAGE}/dawnforge-server.8.gz
    COMMAND ${GZIP} -9nc ${DAWNFORGE_STAGE}/dawnforge-server.8
            > ${DAWNFORGE_STAGE}/dawnforge-server.8.gz
    DEPENDS ${DAWNFORGE_STAGE}/dawnforge-server.8 VERBATIM)
  list(APPEND doc_files ${DAWNFORGE_STAGE}/dawnforge-server.8.gz)
  install(FILES ${DAWNFORGE_STAGE}/dawnforge-server.8.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man8
          COMPONENT server PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
  # Debian 12 keeps units and /etc outside the /usr prefix.
  install(FILES ${server_packaging}/dawnforge-server.service DESTINATION /lib/systemd/system
          COMPONENT server PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
  install(FILES ${server_packaging}/dawnforge-server.default DESTINATION /etc/default
          RENAME dawnforge-server COMPONENT server PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
  install(FILES ${DAWNFORGE_PACKAGING}/nginx/dawnforge-server.conf
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dawnforge-server/examples RENAME nginx.conf
          COMPONENT server PERMISSIONS ${DAWNFORGE_FILE_PERMISSIONS})
endif()
add_custom_target(dawnforge_install_files ALL DEPENDS ${icon_files} ${doc_files})

# cpack -G DEB: one package per component, dependencies found by dpkg-shlibdeps from
# the binaries themselves (plus the fonts the game draws its text with).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dawnforge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Dawnforge developers")
set(CPACK_PACKAGE_CONTACT "Dawnforge developers <team@dawnforge.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://dawnforge.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${DAWNFORGE_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT CPACK_DEBIAN_COMPRESSION_TYPE)
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
endif()
set(CPACK_DEBIAN_GAME_PACKAGE_NAME dawnforge)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# libcurl and libpng are opened at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-noto-cjk, libcurl4, libpng16-16")
# CPack indents the lines after the first itself.
set(CPACK_DEBIAN_GAME_DESCRIPTION "side-scrolling action RPG
One hero fights through generated stages in three modes and spends the loot
in a lobby of weapons, draws, artifacts, equipment, heroes, pets, upgrades,
quests, shops, a seven-day check-in and an idle mine.
.
Played with the mouse, the keyboard alone or a gamepad alone.")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME dawnforge-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
# postinst makes the system user and /var/lib/dawnforge.
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    "${DAWNFORGE_PACKAGING}/server/postinst;${DAWNFORGE_PACKAGING}/server/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_SERVER_DESCRIPTION "games service for Dawnforge
Accounts, each player's saved-game slot, leaderboards and achievements for
players on more than one machine, over HTTPS with JSON; kept in SQLite for
one server process or PostgreSQL for several.")
include(CPack)
