#!/bin/sh
# The compiler launcher of a client's objects on the host: compiles, then
# points the object's C library names at gfx13's (objcopy --redefine-syms
# with the table made by gfx13_c_library()).
#   route_c_library.sh <objcopy> <symbol table> <compiler> <argument>...
objcopy=$1
table=$2
shift 2
"$@" || exit $?
object=
previous=
for argument in "$@"; do
  if [ "$previous" = "-o" ]; then object=$argument; fi
  previous=$argument
done
case $object in
  *.o | *.obj) exec "$objcopy" --redefine-syms="$table" "$object" ;;
esac
