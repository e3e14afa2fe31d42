#!/usr/bin/env bash
# The game service of MAREVO_E2E_SERVICE, logging every request.
exec "$MAREVO_E2E_SERVICE" "$@" --log-level debug
