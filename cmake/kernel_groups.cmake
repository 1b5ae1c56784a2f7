# The kernel groups, read from the generator's list (gen/core/kernel_groups.def):
# sets ZDT_KERNEL_GROUPS to the group names in their order.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../gen/core/kernel_groups.def zdt_group_lines REGEX "^ZDT_KERNEL_GROUP\\(")
set(ZDT_KERNEL_GROUPS)
foreach(line IN LISTS zdt_group_lines)
  string(REGEX REPLACE "^ZDT_KERNEL_GROUP\\(([a-z0-9_]+),.*$" "\\1" group "${line}")
  list(APPEND ZDT_KERNEL_GROUPS ${group})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../gen/core/kernel_groups.def)
