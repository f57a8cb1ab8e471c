#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
# The Debian package of a build folder as lintian sees it: made by cpack in a
# temporary folder, it passes when lintian reports no error and no warning.
# Lintian's remark that it runs as root is no tag and does not count.
# Usage: lintian_pacote.sh CPACK BUILD_FOLDER
set -eu
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
if ! "$1" -G DEB -B "$pasta" --config "$2/CPackConfig.cmake" >"$pasta/cpack.log" 2>&1; then
    cat "$pasta/cpack.log"
    exit 1
fi
lintian --fail-on error,warning "$pasta"/*.deb
