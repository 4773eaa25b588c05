# Included first by the scripts of the driver tests: the test's own folder
# DIR (out/<test name> of the build tree) is emptied and made, and
# everything the test and the driver write goes into it, also where the
# test fails:
#   - OUT, given as a bare name, is a file in DIR;
#   - the scripts run the driver with DIR as its working folder;
#   - the driver finds its temporary folder (TMPDIR) and the desktop's
#     per-user folders (where Qt keeps its settings and run-time files) in
#     DIR/.user, not in the shared temporary folder or the home folder.
# rk_expect_own(path) fails unless `path` lies in DIR.
if(NOT IS_ABSOLUTE "${DIR}")
  message(FATAL_ERROR "the test's own folder DIR must be an absolute path, not '${DIR}'")
endif()
file(REMOVE_RECURSE "${DIR}")
foreach(sub tmp config cache data runtime)
  file(MAKE_DIRECTORY "${DIR}/.user/${sub}")
endforeach()
file(CHMOD "${DIR}/.user/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{TMPDIR} "${DIR}/.user/tmp")
set(ENV{XDG_CONFIG_HOME} "${DIR}/.user/config")
set(ENV{XDG_CACHE_HOME} "${DIR}/.user/cache")
set(ENV{XDG_DATA_HOME} "${DIR}/.user/data")
set(ENV{XDG_RUNTIME_DIR} "${DIR}/.user/runtime")

function(rk_expect_own path)
  string(FIND "${path}" "${DIR}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${path} is not in the test's own folder ${DIR}")
  endif()
endfunction()

if(DEFINED OUT)
  if(NOT IS_ABSOLUTE "${OUT}")
    set(OUT "${DIR}/${OUT}")
  endif()
  rk_expect_own("${OUT}")
endif()
