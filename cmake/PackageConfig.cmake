# Read by cpack before it writes the packages. Each package's description starts with its own
# synopsis line (CPACK_DEBIAN_<COMPONENT>_DESCRIPTION): no common summary is put before it.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
