# Sourced by scripts/windows-qt and scripts/web-qt: a Qt module's source tree, unpacked, from a
# folder the user gives or from Debian's source package. Reads $version (the upstream version),
# $sources (a folder, or empty) and $tool (the script's name, for its messages).

# A module's sources as an unpacked tree: from --sources when it holds it, else Debian's.
source_tree() {
  local debian="$1" upstream="$2" work="$3"
  if [ -n "$sources" ]; then
    local found
    found="$(find "$sources" -maxdepth 1 \( -name "$upstream*" -o -name "$debian*" \) \
      | sort | head -n 1)"
    if [ -d "$found" ]; then
      echo "$found"
      return
    elif [ -f "$found" ]; then
      mkdir -p "$work/$upstream" && tar -xf "$found" -C "$work/$upstream" --strip-components=1
      echo "$work/$upstream"
      return
    fi
  fi
  # Debian's source package, through a private list so the system's sources stay as they are.
  local apt="$work/apt"
  if [ ! -d "$apt/lists" ]; then
    mkdir -p "$apt/lists/partial"
    local mirror suite
    # The system's own Debian mirror: a one-line "deb" entry or a deb822 "URIs:" field (either
    # file may be missing).
    mirror="$(grep -hE '^[[:space:]]*(deb[[:space:]]|URIs:)' /etc/apt/sources.list \
      /etc/apt/sources.list.d/* 2>/dev/null | grep -oE 'https?://[^ ]+' | grep -v security \
      | head -n 1 || true)"
    suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    echo "deb-src ${mirror:-http://deb.debian.org/debian} $suite main" >"$apt/sources.list"
    apt-get -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
      -o Dir::State::Lists="$apt/lists" update -qq >&2
  fi
  mkdir -p "$work/$debian"
  if ! (cd "$work/$debian" && apt-get -o Dir::Etc::SourceList="$apt/sources.list" \
    -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$apt/lists" \
    source --download-only "$debian=$(apt_version "$debian")" >&2); then
    echo "$tool: the mirror does not serve $debian; put the upstream $upstream v$version" \
      "tree or tarball in a folder and pass it with --sources" >&2
    exit 1
  fi
  local tarball
  tarball="$(ls "$work/$debian"/*.orig.tar.* | head -n 1)"
  mkdir -p "$work/$upstream" && tar -xf "$tarball" -C "$work/$upstream" --strip-components=1
  echo "$work/$upstream"
}

# The newest Debian revision of the package at our upstream version.
apt_version() {
  apt-cache -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$work/apt/lists" showsrc "$1" \
    | sed -n "s/^Version: \(.*$version.*\)/\1/p" | sort -V | tail -n 1
}

