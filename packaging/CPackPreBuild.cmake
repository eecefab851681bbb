# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Run by cpack once the files are installed in its staging folder, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS). The folders the installation made implicitly carry the mode
# CMake asked for less the umask of whoever builds (mkdir(2) applies it); give every folder
# rwxr-xr-x, so that the package is the same whatever the umask.
file(GLOB_RECURSE _dirs LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER _dirs EXCLUDE REGEX "/\\.\\.?$")
set(_folders "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
foreach(p IN LISTS _dirs)
  if(IS_DIRECTORY "${p}" AND NOT IS_SYMLINK "${p}")
    list(APPEND _folders "${p}")
  endif()
endforeach()
file(CHMOD ${_folders} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
