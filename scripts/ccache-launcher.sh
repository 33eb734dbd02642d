#!/bin/sh
# The compiler launcher of every build made by scripts/: ccache with paths
# below this checkout hashed relative to it, so that another clone of the
# same commit (a CI run, a second working copy) finds the same objects.
# The working directory is not hashed either; an object taken from another
# clone names that clone's folders in its debugging information.
root=$(cd "$(dirname "$0")/.." && pwd)
CCACHE_BASEDIR=$root
CCACHE_NOHASHDIR=true
CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
export CCACHE_BASEDIR CCACHE_NOHASHDIR CCACHE_MAXSIZE
exec ccache "$@"
