# Unity builds: each target compiles its sources in a few batches, so the Qt
# and test-framework headers are parsed once per batch instead of once per
# file, which is most of the build's time. Files of one folder therefore share
# a translation unit: names in their anonymous namespaces must not repeat.
option(FELLSTRIDE_UNITY_BUILD "Compile each target's sources in batches" ON)
set(FELLSTRIDE_UNITY_BATCH_SIZE 8 CACHE STRING "Source files per unity batch (0: one per target)")
if(FELLSTRIDE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${FELLSTRIDE_UNITY_BATCH_SIZE})
endif()

# Precompiled headers for the build that compiles each file on its own: a
# target parses once the heavy headers its files reach anyway, gtest in every
# test and QWidget through any widget header, which is most of that build's
# time. Only such headers are listed, so a file that forgets a header of its
# own (QDir, QToolBar, a header of ours) still fails the build. Unity batches
# parse them once per batch already, and a target of few files gains less than
# precompiling costs.
option(FELLSTRIDE_PRECOMPILED_HEADERS "Parse the common heavy headers once per target" ON)
function(fs_precompile_headers target)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(FELLSTRIDE_PRECOMPILED_HEADERS AND NOT FELLSTRIDE_UNITY_BUILD AND count GREATER_EQUAL 3)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
