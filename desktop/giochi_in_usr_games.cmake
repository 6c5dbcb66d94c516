# Run by CPack on the staged files before it builds the package: Debian keeps the binaries of
# games in /usr/games, while a plain install puts the game in bin/ under its prefix.
set(radice "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${radice}/bin/sorvanta")
    message(FATAL_ERROR "the staged package has no ${radice}/bin/sorvanta")
endif()
file(MAKE_DIRECTORY "${radice}/games")
file(RENAME "${radice}/bin/sorvanta" "${radice}/games/sorvanta")
file(REMOVE "${radice}/bin")
