# Where `cmake --install` (and so the Debian package) puts each kind of file.
# Install rules sit next to their targets and use these folders.

include(GNUInstallDirs)

# Provided files that are read: the style file and the configuration template.
set(TOLVANE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tolvane)
# Provided files that are loaded or run: the language libraries, the console
# runner and the compiler wrapper. A private folder, on neither the library
# search path nor PATH.
set(TOLVANE_INSTALL_CODEDIR lib/tolvane)

# The program finds both folders from its own folder, so a prefix that is
# moved as a whole keeps working.
file(RELATIVE_PATH TOLVANE_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tolvane)
file(RELATIVE_PATH TOLVANE_CODE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TOLVANE_INSTALL_CODEDIR})
