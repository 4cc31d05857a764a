#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, Bullet, SQLite, Dear ImGui, stb) with
# Emscripten from Debian's source packages, and prints the folder they were installed in.
#
# The sources come through apt with a sources list and lists folder of our own, so the
# machine's apt setup is never touched. The result is kept under the user's cache folder,
# keyed by the package versions and the compiler's, so a second run builds nothing.
set -euo pipefail

cache="${XDG_CACHE_HOME:-$HOME/.cache}/fishing-web"
jobs="${FISHING_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
mkdir -p "$cache"

# --- apt, privately ---------------------------------------------------------------------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
# The same archives and suites as the machine's own Debian sources, as deb-src lines.
apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT) $(ORIGIN)' 'Identifier: Packages' |
  awk '$4 ~ /^Debian/ { print "deb-src " $1 " " $2 " " $3 }' | sort -u >"$apt_dir/sources.list.new"
if [ ! -s "$apt_dir/sources.list.new" ]; then
  echo "web-deps: the machine has no Debian archive in its apt sources" >&2
  exit 1
fi
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
  -o "Dir::State::lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1")
mkdir -p "$apt_dir/cache/archives/partial"
# The lists are fetched again when the sources changed or they are a day old.
if ! cmp -s "$apt_dir/sources.list.new" "$apt_dir/sources.list" ||
  [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit)" ]; then
  mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
  # Lists fetched before still name the versions a cached build was made from; without any,
  # nothing can be fetched at all.
  if ! apt-get "${apt_opts[@]}" update -qq --error-on=any >&2; then
    if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -print -quit)" ]; then
      echo "web-deps: the package archive cannot be reached, and the source packages of the" \
        "browser build's libraries come from it" >&2
      exit 3
    fi
    echo "web-deps: the package archive cannot be reached; using the source lists fetched before" >&2
  fi
else
  rm -f "$apt_dir/sources.list.new"
fi

packages=(libsdl2 bullet sqlite3 imgui)
# The version apt would fetch, from the name of its .dsc file.
source_version() {
  apt-get "${apt_opts[@]}" source --print-uris "$1" 2>/dev/null |
    sed -n "s/^'[^']*' $1_\(.*\)\.dsc .*/\1/p" | head -n 1
}
key="emcc $(emcc -dumpversion)"
for p in "${packages[@]}"; do
  v=$(source_version "$p")
  [ -n "$v" ] || { echo "web-deps: no source package $p in the archive" >&2; exit 1; }
  key+=" $p $v"
done
# Header-only libraries come from the host's packages (the same the desktop build uses).
for p in libglm-dev nlohmann-json3-dev libstb-dev; do
  key+=" $p $(dpkg-query -W -f='${Version}' "$p")"
done
# This script is part of the recipe: a change to it builds the libraries again.
key+=" recipe $(sha256sum "$0" | cut -c1-16)"
hash=$(printf '%s' "$key" | sha256sum | cut -c1-16)
prefix="$cache/deps-$hash"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "web-deps: building the libraries for the browser ($key)" >&2
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
if ! (cd "$work" && apt-get "${apt_opts[@]}" source -qq "${packages[@]}" >&2); then
  echo "web-deps: the source packages could not be fetched (${packages[*]}); is the package" \
    "archive reachable?" >&2
  exit 3
fi
src() { find "$work" -maxdepth 1 -type d -name "$1-*" | head -n 1; }

# Everything optimised as the game is; no threads anywhere (the page runs on one).
export CFLAGS="-O2" CXXFLAGS="-O2"

# SDL2: only what a page uses; its own build system knows Emscripten.
sdl=$(src libsdl2)
emcmake cmake -S "$sdl" -B "$work/sdl-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF >&2
cmake --build "$work/sdl-build" -j "$jobs" >&2
cmake --install "$work/sdl-build" >&2

# Bullet: the three libraries the game links, none of the demos or extras.
bullet=$(src bullet)
emcmake cmake -S "$bullet" -B "$work/bullet-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_SHARED_LIBS=OFF >&2
cmake --build "$work/bullet-build" -j "$jobs" --target BulletDynamics BulletCollision LinearMath >&2
find "$work/bullet-build" -name 'lib*.a' \( -name 'libBulletDynamics.a' -o -name 'libBulletCollision.a' \
  -o -name 'libLinearMath.a' \) -exec cp {} "$prefix/lib/" \;
mkdir -p "$prefix/include/bullet"
(cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)

# SQLite: the amalgamation is generated on the host (its generator needs tclsh), then compiled
# single-threaded and without extension loading, which a page cannot do.
sqlite=$(src sqlite3)
mkdir -p "$work/sqlite-build"
(cd "$work/sqlite-build" && "$sqlite/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null) >&2
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/sqlite-build/sqlite3.c" \
  -o "$work/sqlite-build/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite-build/sqlite3.o"
cp "$work/sqlite-build/sqlite3.h" "$prefix/include/"

# Dear ImGui: the core only (the front end draws its lists itself). Its GL backend would pick
# ES 2 on Emscripten; the game never uses that backend, so none is built.
imgui=$(src imgui)
mkdir -p "$prefix/include/imgui" "$work/imgui-build"
for f in imgui imgui_draw imgui_tables imgui_widgets; do
  em++ -O2 -std=c++17 -I"$imgui" -c "$imgui/$f.cpp" -o "$work/imgui-build/$f.o"
done
emar rcs "$prefix/lib/libimgui.a" "$work/imgui-build"/*.o
cp "$imgui"/*.h "$prefix/include/imgui/"

# Header-only and stb: the host's headers; stb's writer is compiled once here.
cp -r /usr/include/glm /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/include/stb"
cp /usr/include/stb/stb_image_write.h /usr/include/stb/stb_image.h /usr/include/stb/stb_truetype.h \
  "$prefix/include/stb/"
# (The engine compiles stb's image reader itself, with its own limits. Dear ImGui keeps a
# private copy of the font reader; the front end checks font files with the shared one.)
printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n' >"$work/stb.c"
emcc -O2 -I"$prefix/include/stb" -c "$work/stb.c" -o "$work/stb.o"
emar rcs "$prefix/lib/libstb.a" "$work/stb.o"

printf '%s\n' "$key" >"$prefix/.complete"
echo "$prefix"
