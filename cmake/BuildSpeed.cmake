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
