#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
# Runs a checker and fails when it fails or prints anything at all: checkers
# such as desktop-file-validate and groff report hints and warnings but still
# end with success.
# Usage: sem_saida.sh COMMAND [ARGUMENT...]
saida=$("$@" 2>&1)
status=$?
[ -z "$saida" ] || printf '%s\n' "$saida"
[ "$status" -eq 0 ] && [ -z "$saida" ]
