#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sheets developers
# SPDX-License-Identifier: MIT

# Runs a command in a fresh minimal root of another Debian release, on a clean clone of this
# checkout's current commit: how CI proves the supported release the machine does not run.
#
#   bash scripts/in-release.sh RELEASE COMMAND...     e.g. trixie bash scripts/test.sh
#
# As root: makes build/roots/RELEASE anew with `debootstrap --variant=minbase`, from the package
# registry this machine's own apt sources name, clones the commit into its /src, and runs
# COMMAND there in /src with its own process and mount namespaces: its own /proc, /dev and /sys
# bound from the machine, so that it sees no process of the machine and the mounts end with it.
# The environment is a plain one (HOME, PATH, LANG) plus every SHEETS_* and CI variable.
# Exits with COMMAND's status.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { sed -n '5,16{s/^# \{0,1\}//;p}' "$0" >&2; exit 2; }
release=$1
shift
[ "$(id -u)" -eq 0 ] || { echo "in-release: needs root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
}

# The registry: the first Debian archive of this machine's sources (deb822 or one-line form).
mirror=$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' \
  /etc/apt/sources.list 2>/dev/null || true)
[ -n "$mirror" ] || { echo "in-release: no Debian archive in this machine's apt sources" >&2; exit 2; }

root=$PWD/build/roots/$release
# A root still mounted on (a run killed before its namespace ended) must not be deleted.
if findmnt -rn -o TARGET | grep -q "^$root/"; then
  echo "in-release: something is mounted under $root; not removing it" >&2
  exit 2
fi
rm -rf "$root"
mkdir -p "$(dirname "$root")"
start=$SECONDS
echo "in-release: debootstrap --variant=minbase $release from $mirror"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -n 20 "$root.debootstrap.log" >&2
  exit 2
}
echo "in-release: root made in $((SECONDS - start)) s"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# (Named, the branch a clone of a detached checkout would make needs no hint.)
git -c init.defaultBranch=main clone --quiet --no-hardlinks "$PWD" "$root/src"
git -C "$root/src" checkout --quiet --detach "$(git rev-parse HEAD)"

vars=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8)
while IFS='=' read -r name _; do
  case $name in SHEETS_* | CI) vars+=("$name=${!name}") ;; esac
done < <(env)

# Inside new namespaces: mounts made private first, so that nothing bound here shows on the
# machine, then /dev and /sys bound, then the root's own /proc for its own process namespace.
# The root is bound onto itself first, so that inside it / is a mount point, as on a machine:
# unshare --mount, run in there (this script proving a release from within another's root),
# refuses to make the mounts private where / is not one.
unshare --pid --fork --mount bash -c '
  set -e
  root=$1; shift
  mount --make-rprivate /
  mount --rbind "$root" "$root"
  mount --rbind /dev "$root/dev"
  mount --rbind /sys "$root/sys"
  exec chroot "$root" /bin/sh -c "mount -t proc proc /proc && cd /src && exec env -i \"\$@\"" sh "$@"
' in-release "$root" "${vars[@]}" "$@"
