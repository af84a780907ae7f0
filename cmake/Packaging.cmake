# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` installs;
# scripts/package makes the one to hand out (programs in /usr/games, hardened).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kebda)
set(CPACK_PACKAGE_VENDOR "Kebda developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hungarian card game against three computer players")
set(CPACK_PACKAGE_DESCRIPTION [[Kebda is played with the 32-card Hungarian deck against three computer
players. An auction settles who puts down the first card; four piles then grow
along their suit from the start rank. Scores are kept from deal to deal.]])
set(CPACK_STRIP_FILES ON)

# No address of ours exists yet: the reserved .invalid domain reaches nobody, not a stranger.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kebda <kebda@kebda.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's version is the newest in its changelog, as for any Debian package.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog.Debian newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^kebda \\(${PROJECT_VERSION}-([0-9]+)\\)")
  message(FATAL_ERROR "data/changelog.Debian has no entry for ${PROJECT_VERSION} on top: ${newest}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})
# The score labels are sized for DejaVu Sans. The deal history needs Qt's SQLite driver, a
# plugin, which the search for linked libraries cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6sql6-sqlite")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6, libqt6gui6, libqt6sql6, libqt6core6, libjpeg62-turbo, libsqlite3-0")
endif()
# A native window on Wayland desktops; X11 needs nothing more.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
