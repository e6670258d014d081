# Sourced by the build scripts (bash) after install-deps.sh: builds go
# through ccache when it is there, with paths taken relative to the checkout
# and the build folder left out of the hash, so that a fresh clone elsewhere
# (a CI run) is served by what an earlier build left in the cache.
# Sets the array `launcher` with the CMake arguments to use.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
    export CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
